// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"

#include "storage/LevelSoubor.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Builds a whole level in which one record, counted from zero, holds kod and the others hold 0, so
// a refusal can only come from that record.
QByteArray levelSKodem(int zaznam, qint32 kod) {
  TMapa mapa{};
  mapa[zaznam] = kod;
  return LevelSoubor::Zapis(mapa);
}

// The kind of failure; nothing when the level was read.
std::optional<TDruhChyby> druh(const TVysledek<TMapa> &level) {
  return level ? std::nullopt : std::optional(level.chyba().druh);
}

// An empty chyba means the level must be read. vPopisu is looked at only after a failure, so the
// readable cases leave it blank.
struct PripadCteni {
  const char *nazev;
  QByteArray data;
  std::optional<TDruhChyby> chyba;
  const char *vPopisu; // what the error must name besides the file
};

class CteniLevelu : public ::testing::TestWithParam<PripadCteni> {};

TEST_P(CteniLevelu, AcceptsWholeLevelsAndNamesWhatIsWrongWithOthers) {
  const PripadCteni &p = GetParam();
  TDataHry data;
  data.zapisSoubor(QStringLiteral("maps/level_1.map"), p.data);
  const QString cesta = data.cesta(QStringLiteral("maps/level_1.map"));

  const TVysledek<TMapa> level = LevelSoubor::Cti(cesta);

  EXPECT_EQ(druh(level), p.chyba);
  if (!level) {
    const QString &popis = level.chyba().text;
    EXPECT_EQ(level.chyba().soubor, cesta);
    EXPECT_TRUE(popis.contains(cesta)) << popis.toStdString();
    EXPECT_TRUE(popis.contains(QString::fromUtf8(p.vPopisu)))
        << popis.toStdString();
  }
}

// A level is 272 records of 4 bytes, 1088 in all, so 1087 is one byte short, while extra bytes at
// the end are ignored. Messages count records from one: index 40 is named as 41. 0x01000001 is
// 16777217, whose lowest byte alone would pass as code 1, so the check must cover all four bytes.
// The prefix Soubory also keeps these cases in a suite apart from the plain TESTs of the same
// name, which use another fixture class.
INSTANTIATE_TEST_SUITE_P(
    Soubory, CteniLevelu,
    ::testing::Values(
        PripadCteni{"Whole", levelSKodem(0, 5), std::nullopt, ""},
        PripadCteni{"Longer", levelSKodem(0, 1) + QByteArray(12, '\x7f'),
                    std::nullopt, ""},
        PripadCteni{"OneByteShort", levelSKodem(0, 1).left(1087),
                    TDruhChyby::Zkraceny, "1087"},
        PripadCteni{"Empty", QByteArray(), TDruhChyby::Zkraceny, "0"},
        PripadCteni{"CodeSix", levelSKodem(40, 6), TDruhChyby::Poskozeny, "41"},
        PripadCteni{"CodeMinusOne", levelSKodem(271, -1), TDruhChyby::Poskozeny,
                    "-1"},
        PripadCteni{"HighByteSet", levelSKodem(3, 0x01000001),
                    TDruhChyby::Poskozeny, "16777217"}),
    [](const auto &info) { return std::string(info.param.nazev); });

TEST(CteniLevelu, ReadsRecordsColumnMajorAsSigned32BitLittleEndian) {
  QByteArray data(1088, '\0');
  // Columns hold 17 rows, so column 2, row 2 is (2 - 1) * 17 + (2 - 1) = 18; row by row it would
  // be another record. Column 16, row 17 gives 271, the last one.
  data[4 * 18] = 4; // record 18: column 2, row 2
  data[4 * 271] = 5;
  const TVysledek<TMapa> level =
      LevelSoubor::CtiZDat(data, QStringLiteral("x"));
  ASSERT_TRUE(level) << TextChyby(level);
  EXPECT_EQ((*level)[Cihlobij::IndexBunky(2, 2)], 4);
  EXPECT_EQ((*level)[Cihlobij::IndexBunky(16, 17)], 5);
  // Writing back must give the same bytes, so reader and writer agree on order and byte layout.
  EXPECT_EQ(LevelSoubor::Zapis(*level), data);
}

TEST(CteniLevelu, MissingFileOrFolderCannotBeOpened) {
  TDataHry data;
  EXPECT_EQ(
      druh(LevelSoubor::Cti(data.cesta(QStringLiteral("maps/level_9.map")))),
      TDruhChyby::NelzeOtevrit);
  EXPECT_EQ(druh(LevelSoubor::Cti(data.cesta(QStringLiteral("maps")))),
            TDruhChyby::NelzeOtevrit);
}

// A device reads as endless or empty data; only regular files are levels. (A
// FIFO, which would block, is tried in the bounded hostile-data suite.)
TEST(CteniLevelu, ADeviceBehindASymlinkIsNotOpened) {
  TDataHry data;
  const QString cesta = data.cesta(QStringLiteral("maps/level_1.map"));
  // QFile::link fails where the name is already taken, so level_1.map must not exist yet.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), cesta));

  const TVysledek<TMapa> level = LevelSoubor::Cti(cesta);

  EXPECT_EQ(druh(level), TDruhChyby::NelzeOtevrit);
  EXPECT_EQ(QString::fromStdString(TextChyby(level)),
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
  // chattr may be missing, lack the privilege or meet a file system without the flag; the
  // read-only mode set above then stands alone.
  const bool nemenny =
      QProcess::execute(QStringLiteral("chattr"), {"+i", cesta}) == 0;

  const TVysledek<TMapa> level = LevelSoubor::Cti(cesta);

  // Cleared before the assertions, because a failed ASSERT leaves the test and an immutable file
  // cannot be deleted.
  if (nemenny)
    QProcess::execute(QStringLiteral("chattr"), {"-i", cesta});
  ASSERT_TRUE(level) << TextChyby(level);
  EXPECT_EQ((*level)[0], 1);
}

} // namespace
