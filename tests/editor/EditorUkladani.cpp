// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorProstredi.h"
#include "Omezene.h"
#include "Pripravky.h"

#include "rules/Cihlobij.h"
#include "storage/LevelSoubor.h"
#include "storage/UlozisteLevelu.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

namespace {

// Drives the editor's save button and checks what ends up on disk and what the player is told. A
// test arranges files and folders, paints bricks through mouse events on the field, clicks
// btnUloz, then compares the files and the messages the base fixture collected. Three groups of
// tables vary the setup: saves that must fail, the folder a save goes to, and entries that already
// hold a level's name. Order matters: snapshots of folders and grid are taken after the setup and
// before the click under test, and messages pile up in zpravy until a test clears them.
class EditorUkladani : public TEditorProstredi {
protected:
  // A file that cannot be opened reads as empty, so a level that was never written shows up as a
  // mismatch in the caller's comparison.
  QByteArray precti(const QString &jmeno) const {
    QFile soubor(vMapach(jmeno));
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
  }

  // Returns void because the ASSERT_ macros leave the function with a plain return. An existing
  // file is emptied first.
  void zapis(const QString &jmeno, const QByteArray &obsah) const {
    QFile soubor(vMapach(jmeno));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    ASSERT_EQ(soubor.write(obsah), obsah.size());
  }

  // Every entry below the data folder, hidden ones too, with its content.
  QMap<QString, QByteArray> obsahSlozky() const {
    // Keyed by full path, so two snapshots compare equal only when the same entries exist with the
    // same content.
    QMap<QString, QByteArray> obsah;
    QDirIterator it(slozka.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System |
                        QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString cesta = it.next();
      QFile soubor(cesta);
      // Folders are not opened at all. A file that cannot be read gets the same marker, so it
      // still counts as an entry.
      obsah[cesta] = it.fileInfo().isDir() || !soubor.open(QIODevice::ReadOnly)
                         ? QByteArray("<slozka>")
                         : soubor.readAll();
    }
    return obsah;
  }

  std::vector<QString> texty(Zpravy::Druh druh) const {
    std::vector<QString> vysledek;
    for (const TZprava &zprava : zpravy)
      if (zprava.druh == druh)
        vysledek.push_back(zprava.text);
    return vysledek;
  }

  // One element, in the shape texty() returns, so comparing the two also proves that there was
  // exactly one such message.
  std::vector<QString> hlaseniOUlozeni(int cislo) const {
    return {QStringLiteral("Level uspesne ulozen pod nazvem level_%1.map\n"
                           "Složka: %2")
                .arg(cislo)
                .arg(QDir::toNativeSeparators(vMapach(QString()).chopped(1)))};
  }
};

const QByteArray Nuly(Cihlobij::VelikostLevelu, '\0');
const QByteArray JednaCihla = LevelSoubor::Zapis(Mapa({"1"}));

struct TMalovanaBunka {
  int sloupec, radek, kod;
  // With 17 cells to a column this is (sloupec - 1) * 17 + (radek - 1): cell (8, 9) gives 7 * 17 +
  // 8 = 127, and the last cell (16, 17) gives 271. The numbers are written out so that the
  // expected file does not depend on the program's own indexing.
  int zaznam; // its record in the file, counted from 0
};

// Corners, column ends and a middle cell, with every code.
const std::vector<TMalovanaBunka> Obrazec = {
    {1, 1, 1, 0},   {1, 17, 2, 16},  {2, 1, 3, 17},
    {8, 9, 4, 127}, {16, 1, 5, 255}, {16, 17, 5, 271},
};

} // namespace

TEST_F(EditorUkladani, SavingFillsTheFirstGapInTheNumbersThenTakesTheNext) {
  // Each file holds its own name as content, so overwriting one or swapping two would show in the
  // snapshot.
  for (const char *jmeno : {"level_1.map", "level_2.map", "level_4.map"})
    zapis(QString::fromLatin1(jmeno), QByteArray(jmeno));
  const auto predtim = obsahSlozky();

  namaluj(1, 1, 1);
  tlacitko("btnUloz").click();
  // Checked before the second save, while the list still holds a single report.
  EXPECT_EQ(texty(Zpravy::Druh::Zprava), hlaseniOUlozeni(3));
  // A successful save leaves no breakable brick in the grid, so the brick must be painted again or
  // the second save would be refused.
  namaluj(1, 1, 1);
  tlacitko("btnUloz").click();
  EXPECT_EQ(texty(Zpravy::Druh::Chyba), std::vector<QString>{});

  EXPECT_EQ(precti(QStringLiteral("level_3.map")), JednaCihla);
  EXPECT_EQ(precti(QStringLiteral("level_5.map")), JednaCihla);
  auto potom = obsahSlozky();
  // With the two new levels taken out, what remains must equal the snapshot from before, in names
  // and in content.
  potom.remove(vMapach(QStringLiteral("level_3.map")));
  potom.remove(vMapach(QStringLiteral("level_5.map")));
  EXPECT_EQ(potom, predtim) << "other files were touched";
}

TEST_F(EditorUkladani, RecordsAreTheCellCodesColumnMajorWithZeroUpperBytes) {
  for (const TMalovanaBunka &bunka : Obrazec)
    namaluj(bunka.sloupec, bunka.radek, bunka.kod);

  tlacitko("btnUloz").click();

  const QByteArray data = precti(QStringLiteral("level_1.map"));
  ASSERT_EQ(data.size(), Cihlobij::VelikostLevelu);
  QByteArray ocekavane = Nuly;
  // A record takes four bytes with the code in the first: record 127 starts at byte 508. The other
  // three keep the zero from Nuly.
  for (const TMalovanaBunka &bunka : Obrazec)
    ocekavane[bunka.zaznam * 4] = static_cast<char>(bunka.kod);
  // Compared as spaced hex so that a failure prints readable bytes.
  EXPECT_EQ(data.toHex(' '), ocekavane.toHex(' '));
}

// Such a level could never be cleared: the ball would run for ever.
TEST_F(EditorUkladani, AGridWithNoBrickToBreakIsRefusedAndKept) {
  // The cases share one editor and run in this order. The first leaves the grid empty, and the
  // second has only bricks of code 5, which do not count as breakable. The third paints code 2
  // over one of them, so its save succeeds and writes level_1.map; the emptied grid must then be
  // refused again.
  const std::vector<std::function<void()>> mrizky = {
      [] {},
      [this] {
        namaluj(4, 4, 5);
        namaluj(16, 17, 5);
      },
      [this] {
        namaluj(4, 4, 2);
        tlacitko("btnUloz").click();
        zpravy.clear();
      },
  };
  for (const auto &priprav : mrizky) {
    priprav();
    const std::vector<int> predtim = kody();
    // Taken after the preparation, so the level saved by the third case belongs to the expected
    // state.
    const auto soubory = obsahSlozky();
    const int vybrana = editor.VybranyKod();

    tlacitko("btnUloz").click();

    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].druh, Zpravy::Druh::Chyba);
    EXPECT_TRUE(zpravy[0].text.contains(QStringLiteral("rozbít")))
        << zpravy[0].text.toStdString();
    EXPECT_EQ(kody(), predtim);
    EXPECT_EQ(obsahSlozky(), soubory) << "no file was written";
    EXPECT_EQ(editor.VybranyKod(), vybrana) << "the chosen brick stays chosen";
    // Without this the next case would find two messages where it expects one.
    zpravy.clear();
  }
}

TEST_F(EditorUkladani, ALevelSavedInTheEditorLoadsInTheGameWithTheSameCodes) {
  for (const TMalovanaBunka &bunka : Obrazec)
    namaluj(bunka.sloupec, bunka.radek, bunka.kod);
  // Read before the click, because a successful save empties the grid.
  const std::vector<int> namalovane = kody();

  tlacitko("btnUloz").click();

  // The maps folder starts empty, so the save took number 1. Reading goes through the same level
  // store the editor was given.
  const TVysledek<TMapa> level = levely.Cti(1);
  ASSERT_TRUE(level) << TextChyby(level);
  EXPECT_EQ(std::vector<int>(level->begin(), level->end()), namalovane);
}

struct TSelhani {
  std::string nazev;
  // Receives the data folder and spoils its maps folder before anything is painted.
  std::function<void(const QString &slozka)> priprav;
};

class EditorUkladaniSelhava : public EditorUkladani,
                              public ::testing::WithParamInterface<TSelhani> {};

TEST_P(EditorUkladaniSelhava, KeepsTheGridAndTheFilesAndNamesThePath) {
  // The player's folder cannot be made either.
  QFile prekazka(QDir(domov.slozka()).filePath(QStringLiteral("cihlobij")));
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  GetParam().priprav(slozka.path());
  for (const TMalovanaBunka &bunka : Obrazec)
    namaluj(bunka.sloupec, bunka.radek, bunka.kod);
  const std::vector<int> namalovane = kody();
  const QImage obrazek = bunka(snimek(), 1, 1);
  const auto predtim = obsahSlozky();

  tlacitko("btnUloz").click();

  EXPECT_EQ(texty(Zpravy::Druh::Zprava), std::vector<QString>{});
  const auto chyby = texty(Zpravy::Druh::Chyba);
  ASSERT_EQ(chyby.size(), 1u);
  // The path named is the one in the player's folder, the last place a save could go.
  EXPECT_TRUE(chyby[0].contains(QDir::toNativeSeparators(
      QDir(levely.SlozkaHrace()).filePath("level_1.map"))))
      << chyby[0].toStdString();
  EXPECT_EQ(kody(), namalovane);
  EXPECT_EQ(bunka(snimek(), 1, 1), obrazek);
  // Painting picks each code from the palette first, so the last entry of the pattern, code 5, is
  // still chosen.
  EXPECT_EQ(editor.VybranyKod(), Obrazec.back().kod);
  EXPECT_EQ(obsahSlozky(), predtim);
}

INSTANTIATE_TEST_SUITE_P(
    , EditorUkladaniSelhava,
    ::testing::Values(
        TSelhani{"WithoutAMapsFolder",
                 [](const QString &slozka) {
                   // rmdir removes only an empty folder, which is how SetUp leaves maps.
                   ASSERT_TRUE(QDir(slozka).rmdir(QStringLiteral("maps")));
                 }},
        TSelhani{"WhenMapsIsAFile",
                 [](const QString &slozka) {
                   ASSERT_TRUE(QDir(slozka).rmdir(QStringLiteral("maps")));
                   QFile soubor(QDir(slozka).filePath(QStringLiteral("maps")));
                   // Opening for writing is enough to create the file.
                   ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
                 }}),
    [](const ::testing::TestParamInfo<TSelhani> &info) {
      return info.param.nazev;
    });

namespace {

// Where a save lands: the shipped folder of a copy the player keeps
// themselves (the build tree, a portable copy), their own folder otherwise:
// where there is no shipped folder, and where the program is installed for
// the whole system, even when the shipped folder may be written there, as
// root may; the number is the first that nothing goes by in either folder,
// whatever kind of entry it is.
enum class TDodane {
  Vlastni,  // the player's own copy, as the test's data folder is
  Chybi,    // no shipped folder
  VSystemu, // below a folder of the system's, writable, as for root
  Cizi,     // owned by another user, writable, as for root
};

struct TCil {
  std::string nazev;
  // Must stay empty for TDodane::Chybi, since zapis() cannot create a file in a folder that was
  // removed.
  std::vector<const char *> dodane;  // in the shipped folder
  std::vector<const char *> vlastni; // in the player's folder
  TDodane kde;
  // The folder expected to receive the level: the player's when true, the shipped one when false.
  bool doVlastni;
  int cislo;
};

class KamSeUklada : public EditorUkladani,
                    public ::testing::WithParamInterface<TCil> {
protected:
  void TearDown() override {
    // The setting outlives the fixture object, so it is reset here to keep it from reaching the
    // tests that follow.
    Cesty::NastavSystem(std::nullopt);
    EditorUkladani::TearDown();
  }
};

TEST_P(KamSeUklada, TheFirstNumberFreeInBothFolders) {
  const TCil &p = GetParam();
  QDir dodane(vMapach(QString()));
  const QDir vlastni(levely.SlozkaHrace());
  const uint ja = ::geteuid();
  switch (p.kde) {
  case TDodane::Vlastni:
    break;
  case TDodane::Chybi:
    ASSERT_TRUE(dodane.removeRecursively());
    break;
  case TDodane::VSystemu:
    // The data folder counts as the system's while the user id is the real one, so location alone
    // must send the save to the player's folder.
    Cesty::NastavSystem(Cesty::TSystem{{slozka.path()}, ja});
    break;
  case TDodane::Cizi:
    // Here the temporary folder lies outside the listed system folder, and the shifted id makes
    // its owner look like somebody else, so ownership alone decides.
    Cesty::NastavSystem(Cesty::TSystem{{QStringLiteral("/usr")}, ja + 1});
    break;
  }
  for (const char *jmeno : p.dodane)
    zapis(QString::fromLatin1(jmeno), QByteArray(jmeno));
  // Made only when a case puts files there; otherwise the save has to create the folder itself.
  if (!p.vlastni.empty()) {
    ASSERT_TRUE(QDir().mkpath(vlastni.path()));
  }
  for (const char *jmeno : p.vlastni) {
    const QString cesta = vlastni.filePath(QString::fromLatin1(jmeno));
    QFile soubor(cesta);
    // The files stay empty, as a name is taken whatever its content.
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  }
  const QStringList dodanePredtim = PolozkySlozky(dodane.path());
  namaluj(2, 2, 4);

  tlacitko("btnUloz").click();

  ASSERT_EQ(texty(Zpravy::Druh::Chyba), std::vector<QString>{});
  const QDir cil = p.doVlastni ? vlastni : dodane;
  const QString jmeno = QStringLiteral("level_%1.map").arg(p.cislo);
  QFile soubor(cil.filePath(jmeno));
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << jmeno.toStdString();
  // The second string is row 2 and its dot an empty cell, which puts code 4 at column 2, row 2, as
  // painted above.
  EXPECT_EQ(soubor.readAll(), LevelSoubor::Zapis(Mapa({"", ".4"})));
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_TRUE(zpravy[0].text.contains(QDir::toNativeSeparators(cil.path())))
      << zpravy[0].text.toStdString();
  if (p.doVlastni) {
    EXPECT_EQ(PolozkySlozky(dodane.path()), dodanePredtim)
        << "nothing added to the shipped folder";
  }
}

// In the first case the shipped folder holds 1 and 4 and the player's 2, 3 and 6, so 5 is the
// first number free in both, though 2 is free in the shipped folder alone.
INSTANTIATE_TEST_SUITE_P(
    , KamSeUklada,
    ::testing::Values(
        TCil{"ShippedFolderOfTheirOwnGapsInBoth",
             {"level_1.map", "level_4.map"},
             {"level_2.map", "level_3.map", "level_6.map"},
             TDodane::Vlastni,
             false,
             5},
        TCil{"ShippedFolderMissing",
             {},
             {"level_1.map"},
             TDodane::Chybi,
             true,
             2},
        TCil{"PlayerFolderNotYetMade", {}, {}, TDodane::Chybi, true, 1},
        TCil{"InstalledForTheSystem",
             {"level_1.map", "level_2.map"},
             {},
             TDodane::VSystemu,
             true,
             3},
        TCil{"InstalledByAnotherUser",
             {"level_1.map"},
             {"level_3.map"},
             TDodane::Cizi,
             true,
             2}),
    [](const ::testing::TestParamInfo<TCil> &info) {
      return info.param.nazev;
    });

// Whatever kind of entry holds a level's name, the name is taken: the save
// goes on to the next number and leaves the entry alone. Run in a bounded
// child, because a FIFO opened by mistake would block.
struct TObsazeneJmeno {
  std::string nazev;
  std::function<void(const QString &cesta)> vytvor;
};

// Lets GoogleTest print a case by its name instead of dumping the bytes of the struct.
void PrintTo(const TObsazeneJmeno &p, std::ostream *os) { *os << p.nazev; }

class EditorUkladaniObsazeno
    : public EditorUkladani,
      public ::testing::WithParamInterface<TObsazeneJmeno> {};

TEST_P(EditorUkladaniObsazeno, TheSaveTakesTheNextNumber) {
  const QString obsazeno = vMapach(QStringLiteral("level_1.map"));
  GetParam().vytvor(obsazeno);
  const QFileInfo predtim(obsazeno);
  namaluj(2, 3, 4);

  const TPotomek potomek = VOmezenemPotomku([this] {
    tlacitko("btnUloz").click();
    // Messages collected in the child stay in its own memory, so they are handed back as text, one
    // per line.
    std::string hlaseni;
    for (const TZprava &zprava : zpravy)
      hlaseni += zprava.text.toStdString() + "\n";
    return hlaseni;
  });

  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  // The whole output must match, so an error or a second report beside the expected one fails too.
  EXPECT_EQ(potomek.vystup, hlaseniOUlozeni(2)[0].toStdString() + "\n");
  const TVysledek<TMapa> level =
      LevelSoubor::Cti(vMapach(QStringLiteral("level_2.map")));
  ASSERT_TRUE(level) << TextChyby(level);
  EXPECT_EQ((*level)[Cihlobij::IndexBunky(2, 3)], 4);
  const QFileInfo potom(obsazeno);
  EXPECT_EQ(potom.isSymLink(), predtim.isSymLink());
  EXPECT_EQ(potom.isDir(), predtim.isDir());
  EXPECT_EQ(potom.isFile(), predtim.isFile());
  EXPECT_EQ(potom.exists(), predtim.exists());
}

INSTANTIATE_TEST_SUITE_P(
    , EditorUkladaniObsazeno,
    ::testing::Values(
        TObsazeneJmeno{"BrokenSymlink",
                       [](const QString &cesta) {
                         // The target does not exist, so a check that follows the link would
                         // report the name as free.
                         ASSERT_TRUE(
                             QFile::link(QStringLiteral("nikam"), cesta));
                       }},
        TObsazeneJmeno{"SymlinkToItself",
                       [](const QString &cesta) {
                         // Following this link never arrives at a file, yet the entry itself holds
                         // the name.
                         ASSERT_TRUE(QFile::link(cesta, cesta));
                       }},
        TObsazeneJmeno{"Folder",
                       [](const QString &cesta) {
                         // Creates level_1.map as a folder with a subfolder inside, so it is not
                         // empty and cannot simply be removed or replaced by a file.
                         ASSERT_TRUE(QDir().mkpath(cesta + "/obsah"));
                       }},
        TObsazeneJmeno{"Fifo",
                       [](const QString &cesta) { VytvorFifo(cesta); }}),
    [](const ::testing::TestParamInfo<TObsazeneJmeno> &info) {
      return info.param.nazev;
    });

} // namespace
