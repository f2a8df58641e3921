// SPDX-License-Identifier: GPL-3.0-or-later
#include "MalyDisk.h"
#include "Pripravky.h"

#include "Omezene.h"

#include "player/SouborSkore.h"
#include "player/UlozisteSkore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A failed save's message begins with these words and the reason follows them, so the tests check
// the prefix and the reason apart.
const QString Chyba = QStringLiteral("Nejlepší skóre nelze uložit: ");

// Level, date and speed are the same for every game and no record is named, so only the name and
// the score tell two games apart.
TZaznamSkore hra(const QString &jmeno, int skore) {
  return {jmeno,
          skore,
          2,
          QDateTime(QDate(2026, 12, 1), QTime(20, 0)),
          Rychlosti::Bezna,
          {}};
}

// The scores in the table's own order, so one comparison checks order, count and values together.
std::vector<int> skore(const TNejlepsiSkore &tabulka) {
  std::vector<int> vysledek;
  for (const TZaznamSkore &z : tabulka.Zaznamy())
    vysledek.push_back(z.skore);
  return vysledek;
}

struct PlnyDiskPripad {
  const char *nazev;
  off_t uvolnit;    // bytes left free on the full disk
  // It is looked for anywhere in the message, not matched whole.
  const char *proc; // what the message says went wrong
};

class PlnyDisk : public ::testing::TestWithParam<PlnyDiskPripad> {};

// Whether the lock or the table itself finds no room, the table the player
// had stays as it was, and the player hears why.
TEST_P(PlnyDisk, KeepsTheOldFileByteForByteAndSaysWhy) {
  const PlnyDiskPripad &p = GetParam();
  // Where the small disk cannot be mounted the test is skipped, as a full disk cannot then be
  // staged.
  const TMalyDisk disk("size=64k");
  if (!disk.pripojen())
    GTEST_SKIP() << disk.proc().toStdString();
  const QString cesta = disk.cesta("nejlepsi.json");
  TNejlepsiSkore devet;
  // Nine games, 900 down to 100, leave one place free in a table of ten: the new 1000 comes first
  // and pushes nobody out.
  for (int i = 0; i < 9; ++i)
    devet.Pridej(hra(QStringLiteral("Hráč %1").arg(i), 900 - 100 * i));
  const QByteArray puvodni = devet.DoJson();
  ZapisSoubor(cesta, puvodni);
  // Filled only after the old table is written, since that needs room too.
  ASSERT_TRUE(disk.zaplnit(p.uvolnit));

  // The child's memory ends with it, so the table it keeps is checked inside and only text comes
  // back.
  const TPotomek ulozeni = VOmezenemPotomku([&] {
    TUlozisteSkore uloziste(cesta, 100ms);
    const TUlozisteSkore::TPridano pridano =
        uloziste.Pridej(hra(QStringLiteral("Nový"), 1000));
    // The failed save must not cost the game its place in the running copy: first of ten. The
    // place is tested before entry 0 is read.
    const bool vTabulce = pridano.misto == 0 &&
                          pridano.tabulka.Zaznamy()[0].jmeno == "Nový" &&
                          uloziste.Tabulka().Zaznamy().size() == 10;
    return (vTabulce ? "kept\n" : "lost\n") + TextChyby(pridano.ulozeno);
  });

  ASSERT_TRUE(ulozeni.dobehl) << ulozeni.proc;
  const QString vystup = QString::fromStdString(ulozeni.vystup);
  EXPECT_TRUE(vystup.startsWith("kept\n" + Chyba)) << ulozeni.vystup;
  EXPECT_TRUE(vystup.contains(QString::fromUtf8(p.proc))) << ulozeni.vystup;
  EXPECT_TRUE(vystup.contains(cesta)) << ulozeni.vystup;
  EXPECT_EQ(ObsahSouboru(cesta), puvodni);
  // The exact listing shows that the failed save left neither a lock nor a half-written file;
  // vypln is what fills the disk.
  EXPECT_EQ(PolozkySlozky(disk.slozka()),
            (QStringList{"nejlepsi.json", "vypln"}));
}

// With 0 bytes free the lock already fails and the message speaks of it; with 4096 the lock fits,
// the table does not, and the system's own text for a full disk is expected.
INSTANTIATE_TEST_SUITE_P(
    Pripady, PlnyDisk,
    ::testing::Values(PlnyDiskPripad{"NoRoomEvenForTheLock", 0, "zámek"},
                      PlnyDiskPripad{"RoomForTheLockOnly", 4096,
                                     std::strerror(ENOSPC)}),
    [](const auto &info) { return std::string(info.param.nazev); });

class UlozisteNejlepsich : public ::testing::Test {
protected:
  QString cesta() const { return slozka.filePath("nejlepsi.json"); }

  QTemporaryDir slozka;
};

// Another copy holding the lock stands for any failure to save.
TEST_F(UlozisteNejlepsich,
       AGameNotSavedStaysInTheRunIsToldOnceAndGoesIntoTheNextSave) {
  // The other copy saves first, so there is a file that the failed saves must leave alone and
  // whose 500 must still show in the table.
  TUlozisteSkore jina(cesta());
  ASSERT_TRUE(jina.Pridej(hra("Jiná", 500)).ulozeno);
  const QByteArray puvodni = ObsahSouboru(cesta());
  TUlozisteSkore uloziste(cesta(), 50ms);
  // The name must be the one the store locks, or the saves below would succeed. Held by pointer so
  // that it can be let go midway.
  auto zamek = std::make_unique<QLockFile>(cesta() + ".lock");
  ASSERT_TRUE(zamek->tryLock(0));

  const TUlozisteSkore::TPridano prvni = uloziste.Pridej(hra("Eva", 300));
  const TUlozisteSkore::TPridano druha = uloziste.Pridej(hra("Eva", 700));

  ASSERT_FALSE(prvni.ulozeno);
  EXPECT_TRUE(prvni.ulozeno.chyba().text.startsWith(Chyba))
      << TextChyby(prvni.ulozeno);
  EXPECT_FALSE(druha.ulozeno);
  // Both saves failed, yet only the first one's message is listed.
  EXPECT_EQ(uloziste.Hlaseni(), QStringList{prvni.ulozeno.chyba().text})
      << "told once";
  EXPECT_EQ(ObsahSouboru(cesta()), puvodni);
  // 300 and 700 were never saved and 500 comes from the file: the table joins the two.
  EXPECT_EQ(skore(druha.tabulka), (std::vector<int>{700, 500, 300}));
  EXPECT_EQ(druha.misto, 0);
  EXPECT_EQ(skore(uloziste.Tabulka()), (std::vector<int>{700, 500, 300}));
  EXPECT_EQ(uloziste.Tabulka().PosledniJmeno, "Eva");

  zamek.reset();
  // The file now holds 500 and 400, which the waiting copy has not seen; writing out just its own
  // table would lose the 400.
  ASSERT_TRUE(jina.Pridej(hra("Jiná", 400)).ulozeno);
  const TUlozisteSkore::TPridano treti = uloziste.Pridej(hra("Eva", 100));

  EXPECT_EQ(TextChyby(treti.ulozeno), "");
  const TNejlepsiSkore ulozena = SouborSkore::Nacti(cesta()).tabulka;
  // The two games held back, the two in the file and the new 100 are merged, which puts the new
  // one at index 4.
  EXPECT_EQ(skore(ulozena), (std::vector<int>{700, 500, 400, 300, 100}));
  EXPECT_EQ(ulozena.PosledniJmeno, "Eva");
  EXPECT_EQ(treti.misto, 4);
  EXPECT_TRUE(uloziste.Hlaseni().isEmpty());
  EXPECT_EQ(PolozkySlozky(slozka.path()), QStringList{"nejlepsi.json"});
}

// Two copies saving one after the other: the file holds both games. It keeps
// one name entered last, the later copy's, yet each copy goes on offering
// the name its own player entered.
TEST_F(UlozisteNejlepsich, TwoCopiesSavingInTurnKeepBothGamesAndEachItsName) {
  // Both stores are opened before either saves, so the second must take in Anna's game when it
  // saves, or it would overwrite it.
  TUlozisteSkore prvni(cesta());
  TUlozisteSkore druha(cesta());
  ASSERT_TRUE(prvni.Pridej(hra("Anna", 300)).ulozeno);
  ASSERT_TRUE(druha.Pridej(hra("Boris", 200)).ulozeno);

  const TNejlepsiSkore ulozena = SouborSkore::Nacti(cesta()).tabulka;
  EXPECT_EQ(skore(ulozena), (std::vector<int>{300, 200}));
  ASSERT_EQ(ulozena.Zaznamy().size(), 2u);
  EXPECT_EQ(ulozena.Zaznamy()[0].jmeno, "Anna");
  EXPECT_EQ(ulozena.Zaznamy()[1].jmeno, "Boris");
  EXPECT_EQ(ulozena.PosledniJmeno, "Boris");
  // The first copy has saved nothing since Boris's game, so the 200 can reach its table only from
  // the file.
  EXPECT_EQ(skore(prvni.Tabulka()), (std::vector<int>{300, 200}));
  EXPECT_EQ(prvni.Tabulka().PosledniJmeno, "Anna");
  EXPECT_EQ(druha.Tabulka().PosledniJmeno, "Boris");
}

// Each round two copies, started together, each enter a game better than any
// before: both games must be at the top of the file after the round.
TEST_F(UlozisteNejlepsich, TwoCopiesSavingAtOnceLoseNoGame) {
  constexpr int Kol = 50;
  const QString soubor = cesta();
  const TPotomek beh = VOmezenemPotomku(
      [&]() -> std::string {
        for (int kolo = 0; kolo < Kol; ++kolo) {
          // The pipe carries no data: its closing is the starting signal for both copies.
          int start[2];
          if (::pipe(start) != 0)
            return "pipe failed";
          pid_t kopie[2];
          for (int k = 0; k < 2; ++k) {
            kopie[k] = ::fork();
            if (kopie[k] < 0)
              return "fork failed";
            // The copy closes its own writing end, else its read would never see the end of the
            // pipe. The alarm ends a copy that hangs, which the parent then counts as failed.
            if (kopie[k] == 0) {
              ::alarm(10);
              ::close(start[1]);
              char c;
              // Returns when the parent closes its end: both go at once.
              while (::read(start[0], &c, 1) < 0 && errno == EINTR) {
              }
              // Opened only after the signal, so that loading and saving both run against the
              // other copy.
              TUlozisteSkore uloziste(soubor);
              // Round 0 gives 1000 and 1001, round 1 gives 1002 and 1003: no two games tie, and a
              // new one never falls off the table by rights.
              const int body = 1000 + 2 * kolo + k;
              // The result travels as the exit status; leaving by _exit keeps the copy from going
              // on with the parent's loop and exit handlers.
              const bool ok =
                  uloziste.Pridej(hra(QStringLiteral("Kopie %1").arg(k), body))
                      .ulozeno.ok();
              ::_exit(ok ? 0 : 1);
            }
          }
          ::close(start[0]);
          ::close(start[1]);
          // Both copies must have ended before the file is read. A wait broken by a signal is
          // taken up again.
          for (const pid_t pid : kopie) {
            int stav = 0;
            while (::waitpid(pid, &stav, 0) < 0 && errno == EINTR) {
            }
            if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0)
              return "round " + std::to_string(kolo) + ": a copy failed";
          }
          // The best ten so far, highest first: after round 0 it is 1001 and 1000, after round 5
          // it is 1011 down to 1002.
          std::vector<int> ocekavane;
          for (int body = 1000 + 2 * kolo + 1;
               body >= 1000 && ocekavane.size() < 10; --body)
            ocekavane.push_back(body);
          // The whole table is compared, so the round that lost a game is named at once.
          if (skore(SouborSkore::Nacti(soubor).tabulka) != ocekavane)
            return "round " + std::to_string(kolo) + " lost a game";
        }
        return "ok";
      },
      60);
  ASSERT_TRUE(beh.dobehl) << beh.proc;
  EXPECT_EQ(beh.vystup, "ok");
  EXPECT_EQ(PolozkySlozky(slozka.path()), QStringList{"nejlepsi.json"});
}

} // namespace
