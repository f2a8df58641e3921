// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorProstredi.h"

#include "rules/Cihlobij.h"
#include "storage/LevelSoubor.h"
#include "storage/UlozisteLevelu.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace {

// Tests the button that saves the grid over the opened level, by comparing files on disk, recorded
// questions and messages, and the grid itself. upravDruhy opens level 2, paints one brick and
// keeps the resulting codes in `upraveny`, which the checks use both for the grid and for the
// bytes of the file. Where nothing else may change, soubory() is taken after the preparation and
// before the click, then compared with a second one. The failing cases add a preparation that
// makes writing impossible and a cleanup that undoes it.
const TMapa Dodany = Mapa({"1.2", "..3", "4...5"});

class EditorPrepis : public TEditorProstredi {
public:
  // Level 2 opened (the shipped one unless the player has their own), and one
  // brick painted on it.
  void upravDruhy() {
    // Opening replaces the grid, so the brick is painted afterwards and the codes are kept last.
    zapisLevel(2, Dodany);
    otevri(2);
    namaluj(8, 8, 3);
    upraveny = kody();
  }

  // A file that cannot be opened gives an empty array, the same as an empty file.
  static QByteArray precti(const QString &cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
  }

  // The bytes a correct save must leave on disk. It needs `upraveny` to be filled first; otherwise
  // it describes an empty grid.
  QByteArray dataMrizky() const {
    TMapa mapa{};
    std::copy(upraveny.begin(), upraveny.end(), mapa.begin());
    return LevelSoubor::Zapis(mapa);
  }

  // Every entry below both folders of levels, hidden ones too, with content.
  QMap<QString, QByteArray> soubory() const {
    QMap<QString, QByteArray> obsah;
    for (const QString &koren : {slozka.path(), domov.slozka()}) {
      QDirIterator it(koren,
                      QDir::AllEntries | QDir::Hidden | QDir::System |
                          QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString cesta = it.next();
        // Folders get a fixed mark in place of content, so a folder that was made or removed shows
        // up in the comparison as well.
        obsah[cesta] = it.fileInfo().isDir() ? "<slozka>" : precti(cesta);
      }
    }
    return obsah;
  }

  std::vector<int> upraveny;
};

TEST_F(EditorPrepis, AShippedLevelBecomesThePlayersOwnCopyWhichTheGamePlays) {
  upravDruhy();

  tlacitko("btnUlozit").click();

  // Stops here unless there is exactly one question, because the next checks index it.
  ASSERT_EQ(otazky.size(), 1u);
  EXPECT_TRUE(otazky[0].contains(QStringLiteral("vlastní kopii")))
      << otazky[0].toStdString();
  EXPECT_TRUE(
      otazky[0].contains(QDir::toNativeSeparators(levely.SouborHrace(2))));
  EXPECT_TRUE(zpravy.empty());
  EXPECT_EQ(precti(levely.SouborHrace(2)), dataMrizky());
  EXPECT_EQ(precti(vMapach("level_2.map")), LevelSoubor::Zapis(Dodany))
      << "the shipped level is left alone";
  // From now on the level's number leads to the player's copy instead of the shipped one.
  EXPECT_EQ(levely.Soubor(2), levely.SouborHrace(2));
  EXPECT_EQ(kody(), upraveny);
  EXPECT_FALSE(editor.NeulozeneZmeny());
  EXPECT_EQ(editor.OtevrenyLevel(), 2);
}

TEST_F(EditorPrepis, ThePlayersOwnCopyIsReplacedWholeAfterAsking) {
  // The old copy is a whole level with 900 more bytes, 1088 + 900 = 1988 in all. A save that wrote
  // over just the first 1088 would leave a tail, and the comparison of content would fail.
  zapisLevelHrace(2, LevelSoubor::Zapis(Mapa({"4444"})) + QByteArray(900, 7));
  upravDruhy();
  const auto predtim = soubory();

  tlacitko("btnUlozit").click();

  ASSERT_EQ(otazky.size(), 1u);
  EXPECT_TRUE(otazky[0].startsWith(QStringLiteral("Přepsat level 2?")))
      << otazky[0].toStdString();
  EXPECT_EQ(precti(levely.SouborHrace(2)), dataMrizky())
      << "no byte of the old, longer file is left";
  auto potom = soubory();
  // The player's file is the one entry allowed to differ, so it is taken out of both sides; a
  // leftover temporary file would still be found.
  potom.remove(levely.SouborHrace(2));
  auto ostatni = predtim;
  ostatni.remove(levely.SouborHrace(2));
  EXPECT_EQ(potom, ostatni) << "no temporary file is left behind";
}

TEST_F(EditorPrepis, AnsweringNoWritesNothingAndKeepsTheGridUnsaved) {
  upravDruhy();
  const auto predtim = soubory();
  // The answer the question will get; the click then has to leave files, grid and unsaved state as
  // they were.
  souhlas = false;

  tlacitko("btnUlozit").click();

  EXPECT_EQ(otazky.size(), 1u);
  EXPECT_EQ(soubory(), predtim);
  EXPECT_EQ(kody(), upraveny);
  EXPECT_TRUE(editor.NeulozeneZmeny());
  EXPECT_TRUE(zpravy.empty());
}

TEST_F(EditorPrepis, WithNoLevelOpenItSavesANewLevelWithoutAsking) {
  namaluj(2, 2, 1);

  tlacitko("btnUlozit").click();

  EXPECT_TRUE(otazky.empty());
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_TRUE(zpravy[0].text.startsWith(
      QStringLiteral("Level uspesne ulozen pod nazvem level_1.map")));
  // In Mapa a string is a row and what is left out is empty, so {"", ".1"} is brick 1 at column 2,
  // row 2, the cell painted above.
  EXPECT_EQ(precti(vMapach("level_1.map")),
            LevelSoubor::Zapis(Mapa({"", ".1"})));
  EXPECT_EQ(kody(), std::vector<int>(Cihlobij::PocetBunek, 0));
}

// Such a level could never be cleared, as with a new level.
TEST_F(EditorPrepis, AGridWithNothingToBreakIsRefusedBeforeAsking) {
  // Brick 5 cannot be broken and brick 1 can. Clearing (3, 1) takes away the only breakable one
  // and leaves the 5.
  zapisLevel(2, Mapa({"5.1"}));
  otevri(2);
  stiskniBunku(3, 1, Qt::RightButton);
  const auto predtim = soubory();

  tlacitko("btnUlozit").click();

  EXPECT_TRUE(otazky.empty());
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].druh, Zpravy::Druh::Chyba);
  EXPECT_TRUE(zpravy[0].text.contains(QStringLiteral("rozbít")));
  EXPECT_EQ(soubory(), predtim);
  EXPECT_TRUE(editor.NeulozeneZmeny());
}

// A failed save keeps the player's old copy, byte for byte, and the grid.
struct TSelhani {
  std::string nazev;
  // Runs after upravDruhy and may add files or open the level again; `uklid` runs straight after
  // the click.
  std::function<void(EditorPrepis &)> priprav;
  std::function<void()> uklid;
};

class PrepisSelhava : public EditorPrepis,
                      public ::testing::WithParamInterface<TSelhani> {};

TEST_P(PrepisSelhava, KeepsTheOldFileAndTheGridAndNamesTheFile) {
  upravDruhy();
  GetParam().priprav(*this);
  // Taken after the preparation, whose own files must not count as changes.
  const auto predtim = soubory();

  tlacitko("btnUlozit").click();
  // The cleanup comes before the checks: a failed ASSERT returns at once and would leave the size
  // limit on for the tests that follow.
  GetParam().uklid();

  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy[0].druh, Zpravy::Druh::Chyba);
  EXPECT_TRUE(
      zpravy[0].text.contains(QDir::toNativeSeparators(levely.SouborHrace(2))))
      << zpravy[0].text.toStdString();
  EXPECT_EQ(soubory(), predtim);
  EXPECT_EQ(kody(), upraveny);
  EXPECT_TRUE(editor.NeulozeneZmeny());
}

// Files may grow to 500 bytes only, as on a full disk: the 1088-byte level
// fails part-way.
rlimit puvodniLimit{};
void omezVelikostSouboru() {
  // By default this signal ends the process when a file passes the limit. Ignored, it lets the
  // write fail with an error the editor can report.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &puvodniLimit);
  rlimit limit = puvodniLimit;
  // Only the soft limit is lowered; the hard one stays, so an ordinary process can raise the limit
  // back.
  limit.rlim_cur = 500;
  setrlimit(RLIMIT_FSIZE, &limit);
}

INSTANTIATE_TEST_SUITE_P(
    , PrepisSelhava,
    ::testing::Values(
        TSelhani{"WhenThePlayersFolderCannotBeMade",
                 [](EditorPrepis &t) {
                   // A plain file takes the name the player's folder needs, so the folder cannot
                   // be created.
                   QFile prekazka(QDir(t.domov.slozka()).filePath("cihlobij"));
                   ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
                 },
                 [] {}},
        TSelhani{"WhenWritingStopsPartWay",
                 [](EditorPrepis &t) {
                   t.zapisLevelHrace(2, LevelSoubor::Zapis(Mapa({"4444"})));
                   // Opened again so that the player's copy just written is the one edited.
                   // `upraveny` is then taken anew, as the test compares the grid with it.
                   t.otevri(2);
                   t.namaluj(8, 8, 3);
                   t.upraveny = t.kody();
                   // Must come last, since the level files written above are longer than 500 bytes
                   // themselves.
                   omezVelikostSouboru();
                 },
                 [] { setrlimit(RLIMIT_FSIZE, &puvodniLimit); }}),
    [](const ::testing::TestParamInfo<TSelhani> &info) {
      return info.param.nazev;
    });

} // namespace
