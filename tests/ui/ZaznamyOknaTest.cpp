// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeps the record of every game as it goes: the game going
// on when the program ends, and a finished game with the table's entry that
// points to it.

#include "Pripravky.h"

#include "game/Hra.h"
#include "player/PrehraniZaznamu.h"
#include "player/SouborSkore.h"
#include "player/UlozisteZaznamu.h"
#include "storage/Cesty.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/DlouhyZaznam.h"
#include "ui/HlavniOkno.h"
#include "ui/SeznamZaznamu.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class ZaznamyOkna : public ::testing::Test {
protected:
  void SetUp() override {
    data.zapisLevel(1, Mapa({"1...5", ".2", "..3", "...4"}));
    data.zapisLevel(2, Mapa({"2"}));
    Zpravy::Zachytavej([this](Zpravy::Druh druh, const QString &text) {
      if (druh == Zpravy::Druh::Chyba)
        chyby << text;
    });
    Zpravy::Odpovidej([](const QString &, const QString &) {
      return std::optional<QString>(QStringLiteral("Věra"));
    });
    // The table shown after an entry closes at once.
    QObject::connect(&zavirac, &QTimer::timeout, [] {
      if (QWidget *modalni = QApplication::activeModalWidget())
        modalni->close();
    });
    zavirac.start(0);
    okno = std::make_unique<THlavniOkno>(data.slozka());
    okno->show();
    ASSERT_TRUE(okno->Hra());
    hra().setHodiny([this] { return ted; });
    okno->findChild<QTimer *>(QStringLiteral("otazkaNaJmeno"))->setInterval(0);
  }
  // The name question of a game just ended has come and gone.
  void poOtazceNaJmeno() {
    EXPECT_TRUE(QTest::qWaitFor([this] {
      return !okno->findChild<QTimer *>(QStringLiteral("otazkaNaJmeno"))
                  ->isActive();
    }));
  }
  void TearDown() override {
    Zpravy::Zachytavej({});
    Zpravy::Odpovidej({});
    Zpravy::Potvrzuj({});
  }

  THra &hra() const { return *okno->Hra(); }
  void krok() {
    ted += hra().IntervalKroku();
    hra().Tik();
  }
  TUlozisteZaznamu zaznamy() const {
    return TUlozisteZaznamu(TUlozisteZaznamu::VychoziSlozka());
  }
  TNejlepsiSkore tabulka() const {
    return SouborSkore::Nacti(Cesty::SouborNejlepsich()).tabulka;
  }

  TDataHry data;
  QTimer zavirac;
  std::unique_ptr<THlavniOkno> okno;
  QStringList chyby;
  std::chrono::nanoseconds ted{0};
};

// What the record keeps is enough to resume: replayed, it gives the game as
// it stood, ball, paddle, bricks and all.
TEST_F(ZaznamyOkna, TheGameGoingOnWhenTheWindowClosesIsKeptToResumeAsItStood) {
  hra().NovaHra();
  hra().Rozjed();
  for (int k = 0; k < 700; ++k) {
    if (!hra().partie().bezi())
      hra().Rozjed();
    hra().PohybMysi(100 + (k * 7) % 600, 560);
    krok();
  }
  hra().Pozastav();
  const TPartie ulozena = hra().partie();
  okno->close();

  const TNactenyZaznam n = TUlozisteZaznamu::Nacti(
      zaznamy().cesta(QString::fromLatin1(TUlozisteZaznamu::Rozehrana)));
  ASSERT_TRUE(n.zaznam) << TextChyby(n.zaznam);
  EXPECT_EQ(n.zaznam->pocetKroku(), 700u);
  TPrehraniZaznamu prehrani(*n.zaznam);
  prehrani.Zacni();
  while (prehrani.Krok()) {
  }
  const TPole &a = prehrani.partie().pole();
  const TPole &b = ulozena.pole();
  EXPECT_EQ(a.micek(), b.micek());
  EXPECT_EQ(std::pair(a.dx(), a.dy()), std::pair(b.dx(), b.dy()));
  EXPECT_EQ(a.plosina(), b.plosina());
  EXPECT_EQ(a.zbyvaCihel(), b.zbyvaCihel());
  EXPECT_EQ(prehrani.partie().skore(), ulozena.skore());
  EXPECT_EQ(prehrani.partie().zivoty(), ulozena.zivoty());
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

TEST_F(ZaznamyOkna, AWonGameIsVerifiedByItsRecordAndAScoreNotPlayedIsNot) {
  hra().NovaHra();
  TAutopilot autopilot(hra(), 1);
  while (hra().partie().levelVeHre())
    ASSERT_GT(autopilot.DohrajLevel(200'000), 0);
  ASSERT_EQ(hra().partie().stav(), TStavHry::Vyhra);
  poOtazceNaJmeno();
  const int skore = hra().partie().skore();
  hra().setHodiny([this] { return ted; });

  // A score put in by hand, not played: the record does not give it.
  hra().NovaHra();
  hra().Rozjed();
  hra().partieKUprave().PolozSkoreAZivoty(skore + 100, 0);
  hra().poleKUprave().PolozMicek(10, 588, 4, 4);
  krok();
  poOtazceNaJmeno();

  const std::vector<TZaznamSkore> hry = tabulka().Zaznamy();
  ASSERT_EQ(hry.size(), 2u);
  EXPECT_EQ(hry[0].skore, skore + 100);
  EXPECT_EQ(hry[1].skore, skore);
  EXPECT_FALSE(hry[0].zaznam.isEmpty());
  EXPECT_FALSE(Overeno(hry[0], zaznamy()));
  EXPECT_TRUE(Overeno(hry[1], zaznamy()));
  const TNactenyZaznam n =
      TUlozisteZaznamu::Nacti(zaznamy().cesta(hry[1].zaznam));
  ASSERT_TRUE(n.zaznam);
  EXPECT_EQ(n.zaznam->hlavicka().jmeno, "Věra");
  EXPECT_FALSE(QFile::exists(
      zaznamy().cesta(QString::fromLatin1(TUlozisteZaznamu::Rozehrana))))
      << "a finished game leaves no game in progress";
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// The next start offers the game left going on; taken up, it stands as it
// stood, halted; declined, it joins the finished games as left.
TEST_F(ZaznamyOkna, TheNextStartOffersTheGameLeftGoingOn) {
  for (const bool prijmout : {true, false}) {
    SCOPED_TRACE(prijmout ? "taken up" : "declined");
    hra().NovaHra();
    for (int k = 0; k < 400; ++k) {
      if (!hra().partie().bezi())
        hra().Rozjed();
      hra().PohybMysi(200 + k % 300, 560);
      krok();
    }
    const TPole pole = hra().partie().pole();
    const int skore = hra().partie().skore();
    okno->close();
    okno.reset();

    QStringList otazky;
    Zpravy::Potvrzuj([&](const QString &otazka) {
      otazky << otazka;
      return prijmout;
    });
    okno = std::make_unique<THlavniOkno>(data.slozka());
    okno->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !otazky.isEmpty(); }, 2000));
    Zpravy::Potvrzuj({});
    EXPECT_EQ(otazky,
              QStringList{QStringLiteral(
                              "Pokračovat v rozehrané hře (level 1, skóre %1)?")
                              .arg(skore)});
    const QString rozehrana =
        zaznamy().cesta(QString::fromLatin1(TUlozisteZaznamu::Rozehrana));
    if (prijmout) {
      EXPECT_EQ(hra().partie().stav(), TStavHry::Pozastavena);
      EXPECT_EQ(hra().partie().pole().micek(), pole.micek());
      EXPECT_EQ(hra().partie().pole().plosina(), pole.plosina());
      EXPECT_EQ(hra().partie().skore(), skore);
      EXPECT_TRUE(QFile::exists(rozehrana));
    } else {
      EXPECT_EQ(hra().partie().stav(), TStavHry::ZadnaHra);
      EXPECT_FALSE(QFile::exists(rozehrana));
      EXPECT_EQ(zaznamy().Soubory().filter(QStringLiteral("hra-")).size(), 1);
    }
    hra().setHodiny([this] { return ted; });
  }
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// A long game left going on, as an earlier session kept it.
TZaznam dlouhaRozehrana(TUlozisteZaznamu zaznamy, std::uint32_t kroku) {
  const TZaznam zaznam = DlouhyZaznam(kroku, {10, 10}, {100, 20}, false);
  EXPECT_EQ(zaznam.hlavicka().konec, TKonecHry::Rozehrana);
  EXPECT_TRUE(zaznamy.UlozRozehranou(zaznam));
  Zestarni(zaznamy.cesta(QString::fromLatin1(TUlozisteZaznamu::Rozehrana)));
  return zaznam;
}

// The game left going on is read and replayed off the window's thread: the
// window opens and turns meanwhile (a watchdog ticking every millisecond
// counts its turns), the question comes once the record is known to replay
// to a game going on, and the game taken up stands as replayed.
TEST_F(ZaznamyOkna, TheOfferOfALongGameComesOnceItIsReplayedTheWindowTurning) {
  okno.reset();
  const TZaznam zaznam = dlouhaRozehrana(zaznamy(), 8'000'000);
  long tiku = 0;
  long tikuPredOtazkou = -1;
  QStringList otazky;
  Zpravy::Potvrzuj([&](const QString &otazka) {
    otazky << otazka;
    tikuPredOtazkou = tiku;
    return true;
  });
  QTimer hlidac;
  QObject::connect(&hlidac, &QTimer::timeout, [&] { ++tiku; });
  hlidac.start(1);

  okno = std::make_unique<THlavniOkno>(data.slozka());
  okno->show();
  ASSERT_TRUE(Dokud([&] { return !otazky.isEmpty(); }));

  EXPECT_GE(tikuPredOtazkou, 50);
  EXPECT_EQ(otazky, QStringList{QStringLiteral("Pokračovat v rozehrané hře "
                                               "(level 1, skóre %1)?")
                                    .arg(zaznam.hlavicka().skore)});
  TPrehraniZaznamu prehrani(zaznam);
  prehrani.Zacni();
  while (prehrani.Krok()) {
  }
  const TPartie &p = hra().partie();
  EXPECT_EQ(p.stav(), TStavHry::Pozastavena);
  EXPECT_EQ(p.pole().micek(), prehrani.partie().pole().micek());
  EXPECT_EQ(p.pole().plosina(), prehrani.partie().pole().plosina());
  EXPECT_EQ(p.pole().zbyvaCihel(), prehrani.partie().pole().zbyvaCihel());
  EXPECT_EQ(p.skore(), zaznam.hlavicka().skore);
  ASSERT_TRUE(hra().zaznam());
  EXPECT_EQ(hra().zaznam()->pocetKroku(), zaznam.pocetKroku());
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// A game begun before the offer comes calls it off: nothing is asked, the
// game left going on joins the finished ones as left, and the new game in
// progress keeps a file of its own.
TEST_F(ZaznamyOkna, AGameBegunBeforeTheOfferCallsItOffAndKeepsTheOldOneAsLeft) {
  okno.reset();
  const TZaznam zaznam = dlouhaRozehrana(zaznamy(), 20'000'000);
  QStringList otazky;
  Zpravy::Potvrzuj([&](const QString &otazka) {
    otazky << otazka;
    return true;
  });
  okno = std::make_unique<THlavniOkno>(data.slozka());
  okno->show();
  // The dialogs are built just before the offer is made, on the window's
  // first frame. (They have no meta-object of their own: findChild could
  // not tell one from another.)
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return okno->findChildren<QDialog *>().size() == 5; }));

  okno->findChild<QAction *>(QStringLiteral("akceNovaHra"))->trigger();

  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !zaznamy().Soubory().filter(QStringLiteral("hra-")).isEmpty();
      },
      60'000));
  EXPECT_TRUE(otazky.isEmpty());
  const QStringList hry = zaznamy().Soubory().filter(QStringLiteral("hra-"));
  ASSERT_EQ(hry.size(), 1);
  const TNactenyZaznam odlozena =
      TUlozisteZaznamu::Nacti(zaznamy().cesta(hry[0]));
  ASSERT_TRUE(odlozena.zaznam) << TextChyby(odlozena.zaznam);
  EXPECT_EQ(odlozena.zaznam->hlavicka().konec, TKonecHry::Opustena);
  EXPECT_EQ(odlozena.zaznam->pocetKroku(), zaznam.pocetKroku());
  const QStringList rozehrane =
      zaznamy().Soubory().filter(QStringLiteral("rozehrana"));
  ASSERT_EQ(rozehrane, QStringList{"rozehrana-2.zaznam"});
  const TNactenyZaznam rozehrana =
      TUlozisteZaznamu::Nacti(zaznamy().cesta(rozehrane[0]));
  ASSERT_TRUE(rozehrana.zaznam);
  EXPECT_EQ(rozehrana.zaznam->pocetKroku(), 0u) << "the new game's";
  EXPECT_EQ(hra().partie().stav(), TStavHry::Ceka);
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
}

// A new game over one going on keeps the one left as a finished record.
TEST_F(ZaznamyOkna, AGameLeftForANewOneIsKeptAsLeft) {
  hra().NovaHra();
  hra().Rozjed();
  for (int k = 0; k < 50; ++k)
    krok();
  okno->findChild<QAction *>(QStringLiteral("akceNovaHra"))->trigger();
  const QStringList soubory = zaznamy().Soubory();
  ASSERT_EQ(soubory.size(), 2) << soubory.join(' ').toStdString();
  const TNactenyZaznam n = TUlozisteZaznamu::Nacti(
      zaznamy().cesta(soubory.filter(QStringLiteral("hra-")).value(0)));
  ASSERT_TRUE(n.zaznam) << TextChyby(n.zaznam);
  EXPECT_EQ(n.zaznam->hlavicka().konec, TKonecHry::Opustena);
  EXPECT_EQ(n.zaznam->pocetKroku(), 50u);
  EXPECT_TRUE(OverZaznam(*n.zaznam).souhlasi);
}

} // namespace
