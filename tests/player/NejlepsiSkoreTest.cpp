// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"

#include "player/NejlepsiSkore.h"
#include "player/SouborSkore.h"
#include "player/UlozisteSkore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Checks the best-score table on its own, its JSON form, and its keeping in a file. Ranking tests
// fill a table in memory and compare the order. File tests go through the store or the loader and
// then look at the folder itself, because a damaged file has to be moved aside whole and nothing
// stray may stay behind. Entries made here share one date, level and speed, so only name and score
// set them apart.
TZaznamSkore hra(const char *jmeno, int skore) {
  return {QString::fromUtf8(jmeno),
          skore,
          3,
          QDateTime(QDate(2026, 12, 1), QTime(20, 0)),
          Rychlosti::Nejrychlejsi,
          {}};
}

std::vector<std::string> jmena(const TNejlepsiSkore &tabulka) {
  std::vector<std::string> vysledek;
  for (const TZaznamSkore &z : tabulka.Zaznamy())
    vysledek.push_back(z.jmeno.toStdString());
  return vysledek;
}

struct Zarazeni {
  const char *nazev;
  std::vector<int> pred; // scores already in the table, best first
  int skore;
  // Counted from 0; empty when the score does not get in.
  std::optional<int> misto;
};

class ZarazeniSkore : public ::testing::TestWithParam<Zarazeni> {};

TEST_P(ZarazeniSkore, EntersWhereItRanksAndTheTableKeepsTen) {
  const Zarazeni &p = GetParam();
  TNejlepsiSkore tabulka;
  for (int skore : p.pred)
    tabulka.Pridej(hra("stary", skore));

  // Asked before adding, because the new entry would itself count as an older tie: a lone 20 ranks
  // 0 before it is added and would rank 1 after.
  EXPECT_EQ(tabulka.Misto(p.skore), p.misto);
  EXPECT_EQ(tabulka.Pridej(hra("novy", p.skore)), p.misto);

  std::vector<int> ocekavane = p.pred;
  // Builds the expected list independently of the table: eleven scores after the insert are cut
  // back to ten, so the lowest drops out.
  if (p.misto)
    ocekavane.insert(ocekavane.begin() + *p.misto, p.skore);
  if (ocekavane.size() > 10)
    ocekavane.resize(10);
  std::vector<int> skore;
  for (const TZaznamSkore &z : tabulka.Zaznamy())
    skore.push_back(z.skore);
  EXPECT_EQ(skore, ocekavane);
  if (p.misto) {
    EXPECT_EQ(tabulka.Zaznamy()[*p.misto].jmeno, "novy");
  }
}

// With 300, 200 and 100 in the table, another 200 goes below the older one, at place 2. In the
// full table 150 takes place 9 and pushes out 100, while a second 100 would come eleventh and is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Pripady, ZarazeniSkore,
    ::testing::Values(
        Zarazeni{"FirstGame", {}, 20, 0},
        Zarazeni{"Between", {300, 100}, 200, 1},
        Zarazeni{"ATieRanksBelowTheOlder", {300, 200, 100}, 200, 2},
        Zarazeni{"ZeroNeverEnters", {}, 0, std::nullopt},
        Zarazeni{"TheEleventhDropsOut",
                 {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                 150,
                 9},
        Zarazeni{"ATieWithTheTenthStaysOut",
                 {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                 100,
                 std::nullopt}),
    [](const auto &info) { return std::string(info.param.nazev); });

class SouborNejlepsich : public ::testing::Test {
protected:
  QString cesta() const { return slozka.filePath("cihlobij/nejlepsi.json"); }
  // The file closes when the helper returns, so all its bytes are written before a test loads it.
  void zapis(const QByteArray &obsah) {
    ASSERT_TRUE(QDir().mkpath(slozka.filePath("cihlobij")));
    QFile soubor(cesta());
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    ASSERT_EQ(soubor.write(obsah), obsah.size());
  }
  QStringList vSlozce() const {
    return QDir(slozka.filePath("cihlobij"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  }

  QTemporaryDir slozka;
  // A fixed clock makes the name of a file moved aside predictable: 07:30:05 on this day ends it
  // in 2026-12-15-073005.
  const QDateTime ted{QDate(2026, 12, 15), QTime(7, 30, 5)};
};

// The speed is kept exactly, by its interval in microseconds; a table from
// before kept whole milliseconds (0 for the speed that picked up from
// 10 ms), and one older still nothing at all, when every game ran at 5 ms.
TEST(NejlepsiSkoreZJson, EachEntryKeepsTheSpeedItWasPlayedAtOldTablesToo) {
  using std::chrono::milliseconds;
  struct TPripad {
    const char *rychlost;
    TRychlost ocekavana;
  };
  // krokUs is used when positive, otherwise krokMs, otherwise 5 ms. So krokUs 0 with krokMs 10
  // gives 10 ms, while two negative values end at 5 ms. The same 15625 µs gives two different
  // speeds depending on zrychluje, which counts as false when left out.
  for (const TPripad &p :
       {TPripad{R"("krokUs": 15625, "zrychluje": false)", Rychlosti::Bezna},
        TPripad{R"("krokUs": 15625, "zrychluje": true)",
                Rychlosti::Zrychlujici},
        TPripad{R"("krokUs": 20000)", Rychlosti::Pomala},
        TPripad{R"("krokMs": 5)", Rychlosti::Nejrychlejsi},
        TPripad{R"("krokMs": 7)", TRychlost::Stala(milliseconds(7))},
        TPripad{R"("krokMs": 0)", TRychlost::Zrychlujici(milliseconds(10))},
        TPripad{R"("krokUs": 0, "krokMs": 10)", Rychlosti::Rychla},
        TPripad{R"("krokUs": -5000, "krokMs": -5)", Rychlosti::Nejrychlejsi},
        TPripad{R"("jine": 1)", Rychlosti::Nejrychlejsi}}) {
    SCOPED_TRACE(p.rychlost);
    const QByteArray json = QByteArray(R"({"hry": [{"jmeno": "Eva", )"
                                       R"("skore": 40, "level": 2, )") +
                            p.rychlost + "}]}";
    const std::optional<TNejlepsiSkore> tabulka = TNejlepsiSkore::ZJson(json);
    ASSERT_TRUE(tabulka);
    ASSERT_EQ(tabulka->Zaznamy().size(), 1u);
    EXPECT_EQ(tabulka->Zaznamy()[0].rychlost, p.ocekavana);
    // Writing and reading once more shows that an old entry keeps its speed in the new form too,
    // including 7 ms, which is built here by its interval rather than taken from the named speeds.
    const std::optional<TNejlepsiSkore> znovu =
        TNejlepsiSkore::ZJson(tabulka->DoJson());
    ASSERT_TRUE(znovu);
    EXPECT_EQ(znovu->Zaznamy()[0].rychlost, p.ocekavana) << "written back";
  }
}

TEST_F(SouborNejlepsich, AMissingFileIsAnEmptyTable) {
  const TNacteneSkore nactene = SouborSkore::Nacti(cesta(), ted);
  EXPECT_TRUE(nactene.tabulka.Zaznamy().empty());
  EXPECT_FALSE(nactene.hlaseni);
  // A missing file is no failure, so the first game may create it.
  EXPECT_TRUE(nactene.lzeUlozit);
}

TEST_F(SouborNejlepsich, ASavedTableReadsBackTheSameAndLeavesNothingElse) {
  TUlozisteSkore uloziste(cesta());
  const TZaznamSkore jan{"Jan",
                         80,
                         12,
                         QDateTime(QDate(2026, 1, 2), QTime(3, 4)),
                         TRychlost::Zrychlujici(std::chrono::milliseconds(10)),
                         {}};
  // The two scores of 300 check that the order of ties survives saving, and Žofie that a name
  // outside ASCII does.
  for (const TZaznamSkore &z : {hra("Žofie", 300), hra("Petr", 300), jan})
    ASSERT_EQ(TextChyby(uloziste.Pridej(z).ulozeno), "");

  const TNacteneSkore nactene = SouborSkore::Nacti(cesta(), ted);

  EXPECT_EQ(jmena(nactene.tabulka),
            (std::vector<std::string>{"Žofie", "Petr", "Jan"}));
  EXPECT_EQ(nactene.tabulka.Zaznamy()[2], jan);
  // This is the name added last, not the one at the top of the table.
  EXPECT_EQ(nactene.tabulka.PosledniJmeno, "Jan");
  EXPECT_EQ(vSlozce(), QStringList{"nejlepsi.json"})
      << "no lock or temporary file stays behind";
  EXPECT_TRUE(uloziste.Hlaseni().isEmpty());
}

// A file that cannot be used is kept for the player under another name and
// never overwritten; the table starts empty.
TEST_F(SouborNejlepsich, AFileThatCannotBeUsedIsMovedAsideAndSaidSo) {
  // In turn: broken JSON, valid JSON that is not an object, an entry whose score is text, and a
  // file of 70 KiB.
  const std::vector<QByteArray> obsahy = {
      "{ not json", "[1, 2, 3]",
      R"({"hry": [{"jmeno": "x", "skore": "lots"}]})",
      QByteArray(70 * 1024, ' ')};
  for (const QByteArray &obsah : obsahy) {
    // The clock stands still, so each round moves its file to the same name; the one from the
    // round before has to be gone first.
    QDir(slozka.filePath("cihlobij")).removeRecursively();
    zapis(obsah);

    const TNacteneSkore nactene = SouborSkore::Nacti(cesta(), ted);

    EXPECT_TRUE(nactene.tabulka.Zaznamy().empty());
    EXPECT_TRUE(nactene.lzeUlozit);
    const QString stranou = "nejlepsi.json.poskozeny-2026-12-15-073005";
    EXPECT_EQ(vSlozce(), QStringList{stranou});
    QFile soubor(slozka.filePath("cihlobij/" + stranou));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(), obsah);
    ASSERT_TRUE(nactene.hlaseni);
    EXPECT_EQ(nactene.hlaseni->soubor, cesta());
    EXPECT_TRUE(nactene.hlaseni->text.contains(stranou))
        << TextChyby(nactene.hlaseni);
  }
}

TEST_F(SouborNejlepsich, AFolderInTheFilesPlaceIsMovedAsideToo) {
  // Makes a folder bearing the file's own name, which can be neither read as a table nor replaced
  // by a plain file.
  ASSERT_TRUE(QDir().mkpath(cesta()));
  const TNacteneSkore nactene = SouborSkore::Nacti(cesta(), ted);
  EXPECT_TRUE(nactene.hlaseni);
  EXPECT_TRUE(nactene.lzeUlozit);
  EXPECT_FALSE(QFileInfo::exists(cesta()));
}

TEST_F(SouborNejlepsich, AFolderThatCannotBeMadeIsSaidAndNothingIsWritten) {
  // A plain file takes the name of the folder the table belongs in, so the folder cannot be
  // created, whatever rights the test runs with.
  QFile prekazka(slozka.filePath("cihlobij"));
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  TUlozisteSkore uloziste(cesta());

  const QString proc = QString::fromStdString(
      TextChyby(uloziste.Pridej(hra("Eva", 40)).ulozeno));

  EXPECT_TRUE(proc.startsWith("Nejlepší skóre nelze uložit: "))
      << proc.toStdString();
  EXPECT_TRUE(
      proc.contains(QDir::toNativeSeparators(slozka.filePath("cihlobij"))))
      << proc.toStdString();
  // The file in the way must come out untouched, still empty.
  EXPECT_EQ(prekazka.size(), 0);
}

} // namespace
