// SPDX-License-Identifier: GPL-3.0-or-later
// Games in progress: each running copy of the program keeps its own, the next
// start takes up the newest one left, and one that cannot be used is kept
// aside, never written over.

#include "Omezene.h"
#include "Pripravky.h"

#include "player/FormatZaznamu.h"
#include "player/OverovaniZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/UlozisteZaznamu.h"
#include "tests/autopilot/DlouhyZaznam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A game by the rules, `kroku` steps of the paddle following the ball, left
// going on (or played to its end if `dohrat`).
TZaznam hra(std::int64_t datum, int kroku, bool dohrat = false) {
  return KratkaHra(datum, kroku, dohrat);
}

QByteArray bajty(const TZaznam &zaznam) {
  const std::vector<std::uint8_t> b = FormatZaznamu::Zapis(zaznam);
  return {reinterpret_cast<const char *>(b.data()),
          static_cast<qsizetype>(b.size())};
}

// The file's time set `sekund` back, so which game is newer does not hang on
// the clock's resolution.
void zestarni(const QString &cesta, int sekund) {
  const timespec kdy{::time(nullptr) - sekund, 0};
  const timespec casy[2] = {kdy, kdy};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(cesta).constData(), casy,
                        AT_SYMLINK_NOFOLLOW),
            0);
}

// What the window does with the game offered, here on one thread: its
// record when a game can go on from it, or what the player is told.
struct TVzata {
  std::optional<TZaznam> zaznam;
  QString hlaseni;
};
TVzata vezmi(TUlozisteZaznamu &uloziste,
             const QDateTime &ted = QDateTime::currentDateTime()) {
  const QString cesta = uloziste.NajdiNabizenou();
  if (cesta.isEmpty())
    return {};
  TNactenyZaznam nacteny = TUlozisteZaznamu::Nacti(cesta);
  TDohranySoubor dohrany;
  if (!nacteny.zaznam)
    dohrany.chyba = nacteny.zaznam.chyba().text;
  else
    dohrany.prehrany =
        std::make_unique<TPrehranyZaznam>(std::move(*nacteny.zaznam));
  if (const QString proc = dohrany.procNelzePokracovat(); !proc.isEmpty())
    return {std::nullopt, uloziste.UschovejNabizenou(proc, ted)};
  return {dohrany.prehrany->vezmiZaznam(), {}};
}

class RozehraneHry : public ::testing::Test {
protected:
  QString cesta(const QString &soubor) const {
    return QDir(slozka.path()).filePath(soubor);
  }
  QStringList polozky() const { return PolozkySlozky(slozka.path()); }
  QTemporaryDir slozka;
};

// Two copies playing at once, saving in turns as their balls halt: each
// keeps its own game, and both are there once both have ended.
TEST_F(RozehraneHry, TwoCopiesPlayingAtOnceEachKeepTheirOwnGame) {
  const TZaznam a1 = hra(1, 100), a2 = hra(1, 300);
  const TZaznam b1 = hra(2, 200), b2 = hra(2, 400);
  {
    TUlozisteZaznamu a(slozka.path());
    TUlozisteZaznamu b(slozka.path());
    EXPECT_FALSE(vezmi(a).zaznam);
    EXPECT_FALSE(vezmi(b).zaznam);
    ASSERT_EQ(TextChyby(a.UlozRozehranou(a1)), "");
    ASSERT_EQ(TextChyby(b.UlozRozehranou(b1)), "");
    ASSERT_EQ(TextChyby(a.UlozRozehranou(a2)), "");
    ASSERT_EQ(TextChyby(b.UlozRozehranou(b2)), "");
    EXPECT_EQ(ObsahSouboru(cesta("rozehrana.zaznam")), bajty(a2));
    EXPECT_EQ(ObsahSouboru(cesta("rozehrana-2.zaznam")), bajty(b2));
  }
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana.zaznam")), bajty(a2));
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana-2.zaznam")), bajty(b2));
  EXPECT_EQ(polozky(), (QStringList{"rozehrana-2.zaznam", "rozehrana.zaznam"}))
      << "the copies' locks go with them";
}

// The newest game left is offered first; the others wait, and neither a copy
// that takes one up nor a copy still running writes over them.
TEST_F(RozehraneHry, TheNewestGameLeftIsTakenUpAndTheOthersWait) {
  const TZaznam starsi = hra(1, 300), novejsi = hra(2, 200);
  ZapisSoubor(cesta("rozehrana.zaznam"), bajty(starsi));
  ZapisSoubor(cesta("rozehrana-7.zaznam"), bajty(novejsi));
  zestarni(cesta("rozehrana.zaznam"), 120);
  zestarni(cesta("rozehrana-7.zaznam"), 60);

  TUlozisteZaznamu prvni(slozka.path());
  const TVzata vzata = vezmi(prvni);
  ASSERT_TRUE(vzata.zaznam);
  EXPECT_TRUE(*vzata.zaznam == novejsi);
  EXPECT_EQ(vzata.hlaseni, "");
  prvni.PrevezmiNabizenou();
  const TZaznam dal = hra(2, 250);
  ASSERT_EQ(TextChyby(prvni.UlozRozehranou(dal)), "");
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana-7.zaznam")), bajty(dal))
      << "played on under its own name";

  // A second copy, the first still running: the older game is its to take.
  TUlozisteZaznamu druha(slozka.path());
  const TVzata druhaVzata = vezmi(druha);
  ASSERT_TRUE(druhaVzata.zaznam);
  EXPECT_TRUE(*druhaVzata.zaznam == starsi);
  // Declined: it goes among the finished games, and the copy's next game
  // takes the name.
  ASSERT_EQ(TextChyby(druha.UlozDohranou(*druhaVzata.zaznam)), "");
  druha.SmazNabizenou();
  EXPECT_FALSE(QFile::exists(cesta("rozehrana.zaznam")));
  ASSERT_EQ(TextChyby(druha.UlozRozehranou(hra(3, 50))), "");
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana.zaznam")), bajty(hra(3, 50)));
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana-7.zaznam")), bajty(dal));

  // A third while both run: nothing of theirs is offered, and its own game
  // goes by a name of its own.
  TUlozisteZaznamu treti(slozka.path());
  EXPECT_FALSE(vezmi(treti).zaznam);
  ASSERT_EQ(TextChyby(treti.UlozRozehranou(hra(4, 10))), "");
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana-2.zaznam")), bajty(hra(4, 10)));
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana.zaznam")), bajty(hra(3, 50)));
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana-7.zaznam")), bajty(dal));
}

// A game begun while the one left is still being read and offered goes by a
// name of its own: the one offered stays as it was until it is answered.
TEST_F(RozehraneHry, AGameBegunWhileOneIsOfferedTakesAnotherName) {
  const TZaznam leva = hra(1, 300);
  ZapisSoubor(cesta("rozehrana.zaznam"), bajty(leva));
  TUlozisteZaznamu uloziste(slozka.path());
  ASSERT_EQ(uloziste.NajdiNabizenou(), cesta("rozehrana.zaznam"));

  ASSERT_EQ(TextChyby(uloziste.UlozRozehranou(hra(2, 100))), "");
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana.zaznam")), bajty(leva));
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana-2.zaznam")), bajty(hra(2, 100)));
  uloziste.PrevezmiNabizenou();
  ASSERT_EQ(TextChyby(uloziste.UlozRozehranou(hra(2, 200))), "");
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana.zaznam")), bajty(leva))
      << "this run's game keeps its own name";
  uloziste.SmazNabizenou();
  EXPECT_FALSE(QFile::exists(cesta("rozehrana.zaznam")));
  EXPECT_EQ(ObsahSouboru(cesta("rozehrana-2.zaznam")), bajty(hra(2, 200)));
}

// A copy killed with SIGKILL cannot let its name go: its lock is taken over by
// the next start all the same, and its game offered.
TEST_F(RozehraneHry, TheGameOfACopyKilledIsOfferedAtTheNextStart) {
  const TZaznam zaznam = hra(1, 300);
  const pid_t kopie = ::fork();
  ASSERT_GE(kopie, 0);
  if (kopie == 0) {
    ::alarm(10);
    TUlozisteZaznamu uloziste(slozka.path());
    if (uloziste.UlozRozehranou(zaznam))
      ::raise(SIGKILL);
    ::_exit(1);
  }
  int stav = 0;
  ASSERT_EQ(::waitpid(kopie, &stav, 0), kopie);
  ASSERT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == SIGKILL);
  ASSERT_TRUE(polozky().contains("rozehrana.zaznam.lock")) << "left behind";

  TUlozisteZaznamu dalsi(slozka.path());
  const TVzata vzata = vezmi(dalsi);

  ASSERT_TRUE(vzata.zaznam);
  EXPECT_TRUE(*vzata.zaznam == zaznam);
}

// What may lie by the name of a game left going on. None is offered; each is
// moved aside whole under a name the records' cleaning does not know, and said
// once; the name then takes this run's game.
struct TPoskozena {
  const char *nazev;
  std::function<void(const QString &cesta)> vytvor;
  const char *proc; // what the message says went wrong
  // Named by its case in test lists, not dumped byte by byte.
  friend void PrintTo(const TPoskozena &p, std::ostream *os) { *os << p.nazev; }
};

class PoskozenaRozehrana : public RozehraneHry,
                           public ::testing::WithParamInterface<TPoskozena> {};

TEST_P(PoskozenaRozehrana, IsKeptAsideAndSaidOnceNeverWrittenOver) {
  const QString soubor = cesta("rozehrana.zaznam");
  GetParam().vytvor(soubor);
  const struct stat predtim = ZaznamNazvu(soubor);
  const QByteArray obsah =
      S_ISREG(predtim.st_mode) ? ObsahSouboru(soubor) : QByteArray();
  const QDateTime ted(QDate(2026, 12, 18), QTime(1, 2, 3));
  const QString stranou = soubor + ".poskozeny-2026-12-18-010203";

  const TPotomek potomek = VOmezenemPotomku([&] {
    TUlozisteZaznamu uloziste(slozka.path());
    const TVzata vzata = vezmi(uloziste, ted);
    return std::string(vzata.zaznam ? "offered" : "none") + '\n' +
           vzata.hlaseni.toStdString();
  });
  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  const QStringList radky = QString::fromStdString(potomek.vystup).split('\n');
  ASSERT_EQ(radky.size(), 2) << potomek.vystup;
  EXPECT_EQ(radky[0], "none");
  EXPECT_TRUE(radky[1].contains(QDir::toNativeSeparators(soubor)))
      << potomek.vystup;
  EXPECT_TRUE(radky[1].contains(QDir::toNativeSeparators(stranou)))
      << potomek.vystup;
  EXPECT_TRUE(radky[1].contains(QString::fromUtf8(GetParam().proc)))
      << potomek.vystup;
  const struct stat uschovana = ZaznamNazvu(stranou);
  EXPECT_EQ(uschovana.st_ino, predtim.st_ino) << "the same entry, moved";
  EXPECT_EQ(uschovana.st_mode, predtim.st_mode);
  if (S_ISREG(predtim.st_mode)) {
    EXPECT_EQ(ObsahSouboru(stranou), obsah);
  }

  TUlozisteZaznamu uloziste(slozka.path());
  const TVzata znovu = vezmi(uloziste, ted);
  EXPECT_FALSE(znovu.zaznam);
  EXPECT_EQ(znovu.hlaseni, "") << "said once";
  ASSERT_EQ(TextChyby(uloziste.UlozRozehranou(hra(5, 100))), "");
  EXPECT_EQ(ObsahSouboru(soubor), bajty(hra(5, 100)));
  uloziste.Procisti({});
  EXPECT_EQ(ZaznamNazvu(stranou).st_ino, predtim.st_ino);
  EXPECT_FALSE(uloziste.Soubory().contains(QFileInfo(stranou).fileName()));
}

INSTANTIATE_TEST_SUITE_P(
    , PoskozenaRozehrana,
    ::testing::Values(TPoskozena{"Garbage",
                                 [](const QString &c) {
                                   ZapisSoubor(c, QByteArray(3000, '\x5a'));
                                 },
                                 ""},
                      TPoskozena{"CutShort",
                                 [](const QString &c) {
                                   ZapisSoubor(c,
                                               bajty(hra(1, 300)).chopped(7));
                                 },
                                 ""},
                      TPoskozena{"AFinishedGame",
                                 [](const QString &c) {
                                   ZapisSoubor(c, bajty(hra(1, 4000, true)));
                                 },
                                 "už skončila"},
                      TPoskozena{"AFifo",
                                 [](const QString &c) { VytvorFifo(c); }, ""}),
    [](const auto &info) { return std::string(info.param.nazev); });

// The temporary files of records a killed copy left are the store's to
// remove; the player's own files beside them are not.
TEST_F(RozehraneHry, CleaningRemovesOnlyOldTemporaryFilesOfRecords) {
  ZapisSoubor(cesta(".rozehrana.zaznam.Ab3xYz"), "half");
  ZapisSoubor(cesta(".moje.txt.Ab3xYz"), "the player's");
  ZapisSoubor(cesta("rozehrana.zaznam"), bajty(hra(1, 10)));
  for (const char *nazev :
       {".rozehrana.zaznam.Ab3xYz", ".moje.txt.Ab3xYz", "rozehrana.zaznam"})
    zestarni(cesta(nazev), 3600);

  TUlozisteZaznamu(slozka.path()).UklidOpustene();

  EXPECT_EQ(polozky(), (QStringList{".moje.txt.Ab3xYz", "rozehrana.zaznam"}));
}

} // namespace
