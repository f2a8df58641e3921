// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"

#include "storage/LevelSoubor.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Checks the level reader on bytes made here: whole, too long, too short or holding a bad code,
// and on paths that are missing, a folder, a device or read-only. Zapis() writes codes without
// checking their range, so this helper can build a full 1088-byte level with one wrong record. The
// table cases go through a file and Cti(), while the record layout is tested in memory with
// CtiZDat(). Failures are judged by their kind and by what the description names.
QByteArray levelSKodem(int zaznam, qint32 kod) {
  TMapa mapa{};
  mapa[zaznam] = kod;
  return LevelSoubor::Zapis(mapa);
}

struct PripadCteni {
  const char *nazev;
  QByteArray data;
  TChybaLevelu chyba;
  const char *vPopisu; // what the error must name besides the file
};

class CteniLevelu : public ::testing::TestWithParam<PripadCteni> {};

TEST_P(CteniLevelu, AcceptsWholeLevelsAndNamesWhatIsWrongWithOthers) {
  const PripadCteni &p = GetParam();
  TDataHry data;
  data.zapisSoubor(QStringLiteral("maps/level_1.map"), p.data);
  const QString cesta = data.cesta(QStringLiteral("maps/level_1.map"));

  const TNactenyLevel level = LevelSoubor::Cti(cesta);

  EXPECT_EQ(level.chyba, p.chyba);
  if (p.chyba == TChybaLevelu::Zadna) {
    EXPECT_TRUE(level.popis.isEmpty());
  } else {
    EXPECT_TRUE(level.popis.contains(cesta)) << level.popis.toStdString();
    EXPECT_TRUE(level.popis.contains(QString::fromUtf8(p.vPopisu)))
        << level.popis.toStdString();
  }
}

// Bytes past 1088 are ignored, and records are named counting from one, so index 40 is expected as
// 41. HighByteSet has a valid 1 in its lowest byte and fails only if all four bytes are read:
// 0x01000001 is 16777217.
INSTANTIATE_TEST_SUITE_P(
    Soubory, CteniLevelu,
    ::testing::Values(
        PripadCteni{"Whole", levelSKodem(0, 5), TChybaLevelu::Zadna, ""},
        PripadCteni{"Longer", levelSKodem(0, 1) + QByteArray(12, '\x7f'),
                    TChybaLevelu::Zadna, ""},
        PripadCteni{"OneByteShort", levelSKodem(0, 1).left(1087),
                    TChybaLevelu::Kratky, "1087"},
        PripadCteni{"Empty", QByteArray(), TChybaLevelu::Kratky, "0"},
        PripadCteni{"CodeSix", levelSKodem(40, 6), TChybaLevelu::SpatnyKod,
                    "41"},
        PripadCteni{"CodeMinusOne", levelSKodem(271, -1),
                    TChybaLevelu::SpatnyKod, "-1"},
        PripadCteni{"HighByteSet", levelSKodem(3, 0x01000001),
                    TChybaLevelu::SpatnyKod, "16777217"}),
    [](const auto &info) { return std::string(info.param.nazev); });

TEST(CteniLevelu, ReadsRecordsColumnMajorAsSigned32BitLittleEndian) {
  QByteArray data(1088, '\0');
  // The low byte comes first, so setting it alone gives the code 4. With 17 rows to a column,
  // column 2, row 2 is 17 + 1 = 18, and column 16, row 17 is 15 * 17 + 16 = 271, the last record.
  data[4 * 18] = 4; // record 18: column 2, row 2
  data[4 * 271] = 5;
  const TNactenyLevel level = LevelSoubor::CtiZDat(data, QStringLiteral("x"));
  ASSERT_EQ(level.chyba, TChybaLevelu::Zadna);
  EXPECT_EQ(level.kody[Cihlobij::IndexBunky(2, 2)], 4);
  EXPECT_EQ(level.kody[Cihlobij::IndexBunky(16, 17)], 5);
  EXPECT_EQ(LevelSoubor::Zapis(level.kody), data);
}

TEST(CteniLevelu, MissingFileOrFolderCannotBeOpened) {
  TDataHry data;
  EXPECT_EQ(
      LevelSoubor::Cti(data.cesta(QStringLiteral("maps/level_9.map"))).chyba,
      TChybaLevelu::NelzeOtevrit);
  EXPECT_EQ(LevelSoubor::Cti(data.cesta(QStringLiteral("maps"))).chyba,
            TChybaLevelu::NelzeOtevrit);
}

// A device reads as endless or empty data; only regular files are levels. (A
// FIFO, which would block, is tried in the bounded hostile-data suite.)
TEST(CteniLevelu, ADeviceBehindASymlinkIsNotOpened) {
  TDataHry data;
  const QString cesta = data.cesta(QStringLiteral("maps/level_1.map"));
  // The link is made where no file was written, since QFile::link does not replace an existing
  // one.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), cesta));

  const TNactenyLevel level = LevelSoubor::Cti(cesta);

  // Read as a file, /dev/null would give no bytes and end as Kratky, so this kind shows it was
  // refused before reading.
  EXPECT_EQ(level.chyba, TChybaLevelu::NelzeOtevrit);
  EXPECT_EQ(level.popis,
            QStringLiteral("Level %1 nelze otevrit: neni to bezny soubor")
                .arg(cesta));
}

// Marked immutable, a file cannot be opened for writing even by root, so this
// holds whoever runs the tests.
TEST(CteniLevelu, FileThatCannotBeWrittenIsPlayable) {
  TDataHry data;
  data.zapisLevel(1, Mapa({"1"}));
  const QString cesta = data.cesta(QStringLiteral("maps/level_1.map"));
  ASSERT_TRUE(QFile::setPermissions(cesta, QFileDevice::ReadOwner |
                                               QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther));
  // chattr may be absent, lack the rights or not suit the file system; the test then goes on with
  // the read-only permissions alone.
  const bool nemenny =
      QProcess::execute(QStringLiteral("chattr"), {"+i", cesta}) == 0;

  const TNactenyLevel level = LevelSoubor::Cti(cesta);

  // The flag must come off again, as an immutable file cannot be deleted. An ASSERT placed between
  // the two calls could return early and leave it set.
  if (nemenny)
    QProcess::execute(QStringLiteral("chattr"), {"-i", cesta});
  EXPECT_EQ(level.chyba, TChybaLevelu::Zadna);
  EXPECT_EQ(level.kody[0], 1);
}

} // namespace
