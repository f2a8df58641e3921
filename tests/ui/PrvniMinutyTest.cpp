// SPDX-License-Identifier: GPL-3.0-or-later
// What a new player meets first: the field says what the game is and how to
// begin, a click or Space launches a waiting ball, and the name question at
// the end waits a moment, says what its buttons do and takes no keys held
// or hit from play.

#include "Pripravky.h"

#include "game/Hra.h"
#include "player/Nastaveni.h"
#include "storage/Cesty.h"
#include "ui/HlavniOkno.h"
#include "widgets/PohledPole.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace {

class PrvniMinuty : public ::testing::Test {
protected:
  void SetUp() override {
    data.zapisLevel(1, Mapa({"1...5", ".2"}));
    Zpravy::Zachytavej([](Zpravy::Druh, const QString &) {});
    // Each test meets the game as a newcomer does, with nothing chosen.
    QFile::remove(*Cesty::SouborNastaveni());
    okno = std::make_unique<THlavniOkno>(data.slozka());
    okno->show();
    ASSERT_TRUE(okno->Hra());
    hra().setHodiny([this] { return ted; });
  }
  // Nor is anything chosen here left for the tests after.
  void TearDown() override {
    okno.reset();
    QFile::remove(*Cesty::SouborNastaveni());
    Zpravy::Zachytavej({});
  }

  THra &hra() const { return *okno->Hra(); }
  TPohledPole *pole() const {
    return okno->findChild<TPohledPole *>(QStringLiteral("pole"));
  }
  void krok() {
    ted += hra().IntervalKroku();
    hra().Tik();
  }

  TDataHry data;
  std::unique_ptr<THlavniOkno> okno;
  std::chrono::nanoseconds ted{0};
};

TEST_F(PrvniMinuty, TheFirstScreenNamesTheGameHowToBeginAndTheChoices) {
  EXPECT_EQ(pole()->nadpis(), "Cihlobij");
  EXPECT_EQ(pole()->rada(),
            "Hru začnete tlačítkem Start nebo klávesou Enter\n"
            "Rychlost míčku: Běžná (R) · Ovládání pálky: Klasické (O)");
  okno->findChild<QAction *>(QStringLiteral("akceRychlostPomala"))->trigger();
  EXPECT_EQ(pole()->rada(),
            "Hru začnete tlačítkem Start nebo klávesou Enter\n"
            "Rychlost míčku: Pomalá (R) · Ovládání pálky: Klasické (O)");
  // A game left for nothing (no new one) shows it again.
  hra().NovaHra();
  EXPECT_EQ(pole()->nadpis(), "Level 1");
  hra().Prerus();
  EXPECT_EQ(pole()->nadpis(), "Cihlobij");
}

// The two choices a first game turns on are a key away where the field
// names them, kept as from the settings dialog, and out of reach in play.
TEST_F(PrvniMinuty, RAndOChangeTheSpeedAndThePaddleControlBeforeAGame) {
  const auto stiskni = [&](Qt::Key klavesa) {
    QTest::keyClick(okno->focusWidget(), klavesa);
  };
  const auto radek = [&] { return pole()->rada().section('\n', 1); };
  okno->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
  const QStringList postupne{
      "Rychlost míčku: Rychlá (R) · Ovládání pálky: Klasické (O)",
      "Rychlost míčku: Nejrychlejší (R) · Ovládání pálky: Klasické (O)",
      "Rychlost míčku: Zrychlující (R) · Ovládání pálky: Klasické (O)",
      "Rychlost míčku: Pomalá (R) · Ovládání pálky: Klasické (O)",
      "Rychlost míčku: Běžná (R) · Ovládání pálky: Klasické (O)"};
  for (const QString &ocekavany : postupne) {
    stiskni(Qt::Key_R);
    EXPECT_EQ(radek(), ocekavany);
  }
  stiskni(Qt::Key_R);
  stiskni(Qt::Key_O);
  EXPECT_EQ(radek(),
            "Rychlost míčku: Rychlá (R) · Ovládání pálky: Plynulé (O)");
  EXPECT_EQ(hra().rychlost(), Rychlosti::Rychla);
  EXPECT_EQ(hra().ovladani(), TOvladaniPlosiny::Plynule);
  EXPECT_TRUE(okno->findChild<QAction *>(QStringLiteral("akceRychlostRychla"))
                  ->isChecked());
  const TNastaveni ulozene(*Cesty::SouborNastaveni());
  EXPECT_EQ(ulozene.Rychlost(), Rychlosti::Rychla);
  EXPECT_EQ(ulozene.OvladaniPlosiny(), TOvladaniPlosiny::Plynule);

  hra().NovaHra();
  stiskni(Qt::Key_R);
  stiskni(Qt::Key_O);
  EXPECT_EQ(hra().rychlost(), Rychlosti::Rychla) << "not while a level waits";
  EXPECT_EQ(hra().ovladani(), TOvladaniPlosiny::Plynule);
  hra().Prerus();
  stiskni(Qt::Key_O);
  EXPECT_EQ(hra().ovladani(), TOvladaniPlosiny::Klasicke) << "left: again";
}

// The pointer stays in sight under "Klasické", where it decides when the
// paddle follows; only "Plynulé", where the paddle is always under it, hides
// it, and only while the ball runs.
TEST_F(PrvniMinuty, ThePointerIsSeenOverTheFieldUnlessThePaddleCentresOnIt) {
  EXPECT_EQ(pole()->cursor().shape(), Qt::ArrowCursor);
  hra().Rozjed();
  EXPECT_EQ(pole()->cursor().shape(), Qt::CrossCursor);
  hra().Pozastav();
  EXPECT_EQ(pole()->cursor().shape(), Qt::ArrowCursor);
  okno->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
  QTest::keyClick(okno->focusWidget(), Qt::Key_O);
  EXPECT_EQ(hra().ovladani(), TOvladaniPlosiny::Klasicke) << "a game is on";
  hra().Prerus();
  QTest::keyClick(okno->focusWidget(), Qt::Key_O);
  ASSERT_EQ(hra().ovladani(), TOvladaniPlosiny::Plynule);
  hra().NovaHra();
  hra().Rozjed();
  EXPECT_EQ(pole()->cursor().shape(), Qt::BlankCursor);
}

TEST_F(PrvniMinuty, AClickOnTheFieldOrSpaceLaunchesAWaitingBallAndNothingElse) {
  const QPoint stred = pole()->oblastPole().center();
  const auto klik = [&](QPoint kde) {
    QTest::mouseClick(pole(), Qt::LeftButton, {}, kde);
  };
  klik(stred);
  EXPECT_EQ(hra().partie().stav(), TStavHry::ZadnaHra) << "no game begun";
  hra().NovaHra();
  klik(stred);
  EXPECT_TRUE(hra().partie().bezi());
  hra().Pozastav();
  klik(stred);
  EXPECT_EQ(hra().partie().stav(), TStavHry::Pozastavena)
      << "a pause is left with P or Pokracuj";

  // Wherever the focus is: here on the Start button, which Space would
  // press, starting a new game instead.
  hra().NovaHra();
  okno->findChild<QPushButton *>(QStringLiteral("btnStart"))->setFocus();
  QTest::keyClick(okno->focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(hra().partie().bezi());
  EXPECT_EQ(hra().partie().level(), 1);
}

// The player holds a key at the end, and hits P as the question opens;
// neither types into the name, and what is typed after the grace time does.
TEST_F(PrvniMinuty, TheNameQuestionComesAMomentLaterSaysWhatItsButtonsDo) {
  QTimer *otazka = okno->findChild<QTimer *>(QStringLiteral("otazkaNaJmeno"));
  ASSERT_TRUE(otazka);
  EXPECT_EQ(std::chrono::milliseconds(otazka->interval()),
            THlavniOkno::PredOtazkouNaJmeno);
  otazka->setInterval(0);
  QStringList tlacitka;
  QString jmeno;
  QTimer hlidka;
  QObject::connect(&hlidka, &QTimer::timeout, [&] {
    auto *dialog =
        dynamic_cast<QInputDialog *>(QApplication::activeModalWidget());
    if (!dialog) {
      if (QWidget *jine = QApplication::activeModalWidget())
        jine->close(); // the table shown after
      return;
    }
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
      tlacitka << b->text();
    QLineEdit *pole = dialog->findChild<QLineEdit *>();
    pole->clear();
    QKeyEvent drzena(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                     QStringLiteral("a"), true);
    QApplication::sendEvent(pole, &drzena);
    QTest::keyClick(pole, Qt::Key_P);
    if (auto *odklad =
            dialog->findChild<QTimer *>(QStringLiteral("odkladKlaves"))) {
      EXPECT_EQ(std::chrono::milliseconds(odklad->interval()),
                Zpravy::OdkladKlaves);
      EXPECT_TRUE(odklad->isActive());
      odklad->stop();
    } else {
      ADD_FAILURE() << "no grace time";
    }
    QTest::keyClicks(pole, QStringLiteral("Eva"));
    jmeno = pole->text();
    dialog->accept();
  });
  hlidka.start(0);

  hra().NovaHra();
  hra().Rozjed();
  hra().partieKUprave().PolozSkoreAZivoty(100, 0);
  hra().poleKUprave().PolozMicek(10, 588, 4, 4);
  krok();
  EXPECT_TRUE(otazka->isActive()) << "the end is seen first";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !jmeno.isEmpty(); }));
  tlacitka.sort();
  EXPECT_EQ(tlacitka, (QStringList{"Nezapisovat", "Zapsat"}));
  EXPECT_EQ(jmeno, "Eva");
}

} // namespace
