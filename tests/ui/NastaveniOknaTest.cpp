// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog in the main window, and what its choices do there: the
// speed, the paddle control, the pointer held in the field, the ball halted
// when the focus leaves.

#include "Pripravky.h"

#include "game/Hra.h"
#include "player/Nastaveni.h"
#include "storage/Cesty.h"
#include "ui/DialogNastaveni.h"
#include "ui/HlavniOkno.h"
#include "widgets/PohledPole.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

// Tests the settings dialog inside a real main window, opened on a folder of test levels and a
// stored settings file. A test opens the window with `otevri`, which has to come first because the
// other helpers reach into `okno`, then drives it by object names, clicks and menu actions.
// Results are read from the game, the field's view, the pointer grab and the settings file. Modal
// boxes are handled from a zero timer queued before the action that opens them. Closing the window
// and calling `otevri` without settings opens the next one on what the last one stored.
class NastaveniOkna : public ::testing::Test {
protected:
  void SetUp() override {
    data.zapisLevel(1, Mapa({"1...5", ".2", "..3", "...4"}));
    // Every test starts without stored settings; inside a test the file stays, so a second window
    // can read it.
    QFile::remove(*Cesty::SouborNastaveni());
    Zpravy::Zachytavej(
        [this](Zpravy::Druh, const QString &text) { zpravy << text; });
    // A game left halted by one window is not taken up by the next.
    Zpravy::Potvrzuj([](const QString &) { return false; });
  }
  // The handlers capture the fixture, so they go before it does. `zpravy` is also destroyed before
  // `okno`, and a message sent while the window closes must not reach the dead list.
  void TearDown() override {
    Zpravy::Zachytavej({});
    Zpravy::Potvrzuj({});
  }

  // The window with these settings stored, if any.
  void otevri(const QByteArray &nastaveni = {}) {
    // Empty settings leave the file as it is rather than clearing it.
    if (!nastaveni.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(*Cesty::SouborNastaveni()).path()));
      ZapisSoubor(*Cesty::SouborNastaveni(), nastaveni);
    }
    okno = std::make_unique<THlavniOkno>(data.slozka());
    okno->show();
    aktivuj(okno.get());
    // A failed ASSERT in a helper leaves only the helper; the test that called it goes on.
    ASSERT_TRUE(okno->Hra());
    // The game's clock stands still unless a test adds to `ted`.
    hra().setHodiny([this] { return ted; });
  }
  // Until the focus is there: a window whose box has the focus counts as
  // active too.
  static void aktivuj(QWidget *w) {
    // Activation is only a request to the window system, so the focus has to be waited for.
    w->activateWindow();
    ASSERT_TRUE(maFokus(w));
  }
  // Turns the event loop while waiting. The widget must have been shown: without a native window
  // its handle is null, which would match having no focus at all.
  static bool maFokus(const QWidget *w) {
    return QTest::qWaitFor(
        [w] { return QGuiApplication::focusWindow() == w->windowHandle(); });
  }
  // The ball set going on level 1.
  void rozjed() {
    // The first button leaves the ball waiting, the second sets it off.
    klikni("btnStart");
    klikni("btnPokracuj");
    ASSERT_TRUE(hra().partie().bezi());
  }

  template <class T> T *najdi(const QObject &v, const char *jmeno) const {
    T *nalezeny = v.findChild<T *>(QLatin1String(jmeno));
    if (!nalezeny)
      ADD_FAILURE() << "no " << jmeno;
    return nalezeny;
  }
  void klikni(const char *tlacitko) {
    najdi<QPushButton>(*okno, tlacitko)->click();
  }
  QAction *akce(const char *jmeno) const {
    return najdi<QAction>(*okno, jmeno);
  }
  TPohledPole *pole() const {
    return dynamic_cast<TPohledPole *>(najdi<QWidget>(*okno, "pole"));
  }
  THra &hra() const { return *okno->Hra(); }
  int plosina() const { return hra().partie().pole().plosina().x; }
  bool drzi() const { return QWidget::mouseGrabber() == pole(); }
  // Delivered straight to the field, in its own coordinates, which may lie outside it. The real
  // cursor is not moved, so a change of `QCursor::pos()` is the field's doing.
  void pohyb(QPoint kam) {
    QMouseEvent udalost(QEvent::MouseMove, kam, pole()->mapToGlobal(kam),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pole(), &udalost);
  }

  // Opens the settings dialog from the menu and hands it to `pohled`, which
  // answers it; a dialog still open after it is cancelled.
  void vNastaveni(const std::function<void(TDialogNastaveni &)> &pohled) {
    bool otevreno = false;
    // Queued first because `trigger()` returns only once the dialog is closed; the timer fires in
    // the dialog's own event loop. That is also why capturing locals by reference works.
    QTimer::singleShot(0, [&] {
      auto *dialog =
          dynamic_cast<TDialogNastaveni *>(QApplication::activeModalWidget());
      // Leaves only this lambda; `otevreno` then stays false and the check after `trigger()` fails
      // too.
      ASSERT_TRUE(dialog) << "the dialog is not open";
      otevreno = true;
      pohled(*dialog);
      // `pohled` may have closed it already. One left open would keep `trigger()` from returning.
      if (dialog->isVisible())
        dialog->reject();
    });
    akce("akceNastaveni")->trigger();
    EXPECT_TRUE(otevreno);
  }
  static void potvrd(TDialogNastaveni &dialog,
                     QDialogButtonBox::StandardButton b) {
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("tlacitka"))
        ->button(b)
        ->click();
  }

  // Declared before `okno`, so the data outlive the window that was given their folder.
  TDataHry data;
  std::unique_ptr<THlavniOkno> okno;
  QStringList zpravy;
  std::chrono::nanoseconds ted{0};
};

TEST_F(NastaveniOkna,
       OkAppliesAndKeepsTheChoicesAndCancelLeavesThemAsTheyWere) {
  otevri();
  EXPECT_EQ(akce("akceNastaveni")->text(), QStringLiteral("Nas&tavení…"));
  const auto zaskrtnuto = [](const TDialogNastaveni &d, const char *jmeno) {
    return d.findChild<QAbstractButton *>(QLatin1String(jmeno))->isChecked();
  };
  // Clicks as a player would, and only when the state differs, since a second click would turn a
  // check box back.
  const auto zvol = [](TDialogNastaveni &d, const char *jmeno, bool zapnout) {
    auto *volba = d.findChild<QAbstractButton *>(QLatin1String(jmeno));
    ASSERT_TRUE(volba) << jmeno;
    if (volba->isChecked() != zapnout)
      volba->click();
  };
  // The order matters: turning `chkPauzaPriOdchodu` off disables `chkPauzaProVlastniOkna`, and a
  // click on a disabled box does nothing.
  const auto zmen = [&](TDialogNastaveni &d) {
    zvol(d, "rbRychlostZrychlujici", true);
    zvol(d, "rbPlynule", true);
    zvol(d, "chkDrzetUkazatel", true);
    zvol(d, "chkPauzaProVlastniOkna", true);
    zvol(d, "chkPauzaPriOdchodu", false);
  };

  vNastaveni([&](TDialogNastaveni &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nastavení"));
    QStringList rychlosti;
    // The paddle control has radio buttons too, so the speeds are picked out by their name's
    // prefix.
    for (const QRadioButton *r : d.findChildren<QRadioButton *>())
      if (r->objectName().startsWith(QLatin1String("rbRychlost")))
        rychlosti << r->text();
    EXPECT_EQ(rychlosti, (QStringList{"&Pomalá", "&Běžná", "&Rychlá",
                                      "&Nejrychlejší", "&Zrychlující"}));
    for (const auto &[jmeno, ma] : {std::pair{"rbRychlostBezna", true},
                                    {"rbKlasicke", true},
                                    {"rbPlynule", false},
                                    {"chkDrzetUkazatel", false},
                                    {"chkPauzaPriOdchodu", true},
                                    {"chkPauzaProVlastniOkna", false}})
      EXPECT_EQ(zaskrtnuto(d, jmeno), ma) << jmeno << ", at first";
    zmen(d);
    EXPECT_FALSE(najdi<QCheckBox>(d, "chkPauzaProVlastniOkna")->isEnabled())
        << "a case of the choice turned off";
    potvrd(d, QDialogButtonBox::Cancel);
  });
  EXPECT_EQ(hra().rychlost(), Rychlosti::Bezna);
  EXPECT_EQ(hra().ovladani(), TOvladaniPlosiny::Klasicke);
  EXPECT_TRUE(akce("akceRychlostBezna")->isChecked());
  EXPECT_FALSE(QFile::exists(*Cesty::SouborNastaveni())) << "nothing saved";

  vNastaveni([&](TDialogNastaveni &d) {
    EXPECT_TRUE(zaskrtnuto(d, "rbRychlostBezna")) << "the cancelled are gone";
    EXPECT_TRUE(zaskrtnuto(d, "chkPauzaPriOdchodu"));
    zmen(d);
    potvrd(d, QDialogButtonBox::Ok);
  });
  EXPECT_TRUE(akce("akceRychlostZrychlujici")->isChecked())
      << "the menu shows the speed chosen";
  EXPECT_EQ(hra().rychlost(), Rychlosti::Zrychlujici);
  EXPECT_EQ(hra().IntervalKroku(), TRychlost::Normalni);
  EXPECT_EQ(hra().ovladani(), TOvladaniPlosiny::Plynule);
  // Read from the file while the window is still open, so OK itself has to store the choices.
  const TNastaveni ulozene(*Cesty::SouborNastaveni());
  EXPECT_EQ(ulozene.Rychlost(), Rychlosti::Zrychlujici);
  EXPECT_EQ(ulozene.OvladaniPlosiny(), TOvladaniPlosiny::Plynule);
  EXPECT_TRUE(ulozene.DrzetUkazatel());
  EXPECT_FALSE(ulozene.PauzaPriOdchodu());
  EXPECT_TRUE(ulozene.PauzaProVlastniOkna());

  // "Plynulé" in the window: over the paddle too, centred on the pointer.
  rozjed();
  // The paddle's centre is 50 from its left edge. With the edge at 350 the centre is 400; a
  // pointer at 430 is still over the paddle and must bring the edge to 380.
  const int stred = plosina() + 50;
  pohyb(QPoint(stred + 30, 560));
  EXPECT_EQ(plosina(), stred + 30 - 50);

  // Chosen in the menu this time. The dialog must show it, and although the dialog is then
  // cancelled, the next window must still have it.
  akce("akceRychlostPomala")->trigger();
  vNastaveni([&](TDialogNastaveni &d) {
    EXPECT_TRUE(zaskrtnuto(d, "rbRychlostPomala")) << "as the menu has it";
    EXPECT_TRUE(zaskrtnuto(d, "rbPlynule"));
  });
  okno.reset();

  otevri();
  EXPECT_TRUE(akce("akceRychlostPomala")->isChecked());
  EXPECT_EQ(hra().ovladani(), TOvladaniPlosiny::Plynule) << "kept";
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
}

// Another application's window takes the focus: the running ball halts as
// Pauza halts it, and waits for the player when the focus comes back. The
// game's own windows leave it going unless chosen too.
TEST_F(NastaveniOkna, TheBallHaltsWhenAnotherWindowTakesTheFocus) {
  // The settings stored, then whether the ball halts under a foreign window and under the game's
  // own box.
  struct TPripad {
    const char *nastaveni;
    bool priCizim;
    bool priVlastnim;
  };
  // The case with no settings must come first, as it relies on the file being absent. In the last
  // one, halting turned off outweighs the choice for the game's own windows.
  for (const TPripad &p :
       {TPripad{"", true, false},
        TPripad{"[hra]\npauzaProVlastniOkna=true\n", true, true},
        TPripad{"[hra]\npauzaPriOdchodu=false\npauzaProVlastniOkna=true\n",
                false, false}}) {
    SCOPED_TRACE(p.nastaveni);
    otevri(p.nastaveni);
    rozjed();
    bool beziPodVlastnim = false;
    QTimer::singleShot(0, [&] {
      QWidget *about = QApplication::activeModalWidget();
      ASSERT_TRUE(about);
      // The focus must have arrived before the ball is looked at, as it is the change of focus
      // that may halt it.
      EXPECT_TRUE(maFokus(about));
      beziPodVlastnim = hra().partie().bezi();
      about->close();
    });
    akce("akceOProgramu")->trigger();
    EXPECT_EQ(beziPodVlastnim, !p.priVlastnim) << "under the About box";
    aktivuj(okno.get());
    // A ball halted under the box stays halted, so it is set going again for the next check.
    if (!hra().partie().bezi())
      klikni("btnPokracuj");

    // A plain top-level window of this same process plays the other application.
    QWidget cizi;
    cizi.setWindowTitle(QStringLiteral("jiná aplikace"));
    cizi.show();
    aktivuj(&cizi);
    EXPECT_EQ(hra().partie().bezi(), !p.priCizim);
    if (p.priCizim) {
      EXPECT_EQ(hra().partie().stav(), TStavHry::Pozastavena);
      EXPECT_EQ(pole()->nadpis(), QStringLiteral("Pauza"));
    }
    aktivuj(okno.get());
    EXPECT_EQ(hra().partie().bezi(), !p.priCizim) << "waits for the player";
    okno.reset();
  }
}

// Held only while the ball runs in the active window with nothing over it;
// a move that leaves the field puts the pointer back at its edge.
TEST_F(NastaveniOkna, ThePointerIsHeldInTheFieldOnlyWhileTheBallRuns) {
  // With halting off the ball runs on without the focus, so a release there comes from the focus
  // and not from a pause.
  otevri("[ovladani]\ndrzetUkazatel=true\n[hra]\npauzaPriOdchodu=false\n");
  EXPECT_FALSE(drzi()) << "no game yet";
  klikni("btnStart");
  EXPECT_FALSE(drzi()) << "a waiting ball";
  klikni("btnPokracuj");
  EXPECT_TRUE(drzi());

  // Each axis is limited by itself to 0–799 and 0–599: (850, 700) ends at (799, 599), while (-20,
  // 300) keeps its height and ends at (0, 300).
  pohyb(QPoint(850, 700));
  EXPECT_EQ(QCursor::pos(), pole()->mapToGlobal(QPoint(799, 599)));
  pohyb(QPoint(-20, 300));
  EXPECT_EQ(QCursor::pos(), pole()->mapToGlobal(QPoint(0, 300)));

  QTest::keyClick(okno->focusWidget(), Qt::Key_P);
  EXPECT_FALSE(drzi()) << "paused";
  QTest::keyClick(okno->focusWidget(), Qt::Key_P);
  EXPECT_TRUE(drzi());

  // Starts as true, so a timer that never ran fails the check below.
  bool podOknem = true;
  QTimer::singleShot(0, [&] {
    podOknem = drzi();
    QApplication::activeModalWidget()->close();
  });
  akce("akceOProgramu")->trigger();
  EXPECT_FALSE(podOknem) << "let go under a window of the game";
  // The window manager gives the focus back to the window under the box.
  aktivuj(okno.get());
  EXPECT_TRUE(drzi()) << "and held again";

  QWidget cizi;
  cizi.show();
  aktivuj(&cizi);
  ASSERT_TRUE(hra().partie().bezi());
  EXPECT_FALSE(drzi()) << "another application has the focus";
  aktivuj(okno.get());
  EXPECT_TRUE(drzi());

  // The ball is put just above the lower edge; one step's time on the clock and one tick by hand
  // are enough to lose it.
  hra().poleKUprave().PolozMicek(10, 588, 4, 4);
  ted += hra().IntervalKroku();
  hra().Tik();
  ASSERT_FALSE(hra().partie().bezi());
  EXPECT_FALSE(drzi()) << "a lost ball";
}

} // namespace
