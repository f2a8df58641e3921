// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"

#include "editor/EditorLevelu.h"
#include "editor/RozvrzeniEditoru.h"
#include "game/Hra.h"
#include "player/FormatZaznamu.h"
#include "player/OverovaniZaznamu.h"
#include "player/SouborSkore.h"
#include "player/UlozisteZaznamu.h"
#include "storage/Cesty.h"
#include "storage/LevelSoubor.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/DlouhyZaznam.h"
#include "ui/DialogNastaveni.h"
#include "ui/HlavniOkno.h"
#include "ui/Jazyk.h"
#include "ui/OProgramu.h"
#include "ui/SeznamZaznamu.h"
#include "ui/TabulkaNejlepsich.h"
#include "ui/VyberLevelu.h"
#include "widgets/PohledPole.h"
#include "widgets/Zpravy.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Where the program keeps its settings; main() pointed XDG_CONFIG_HOME at a
// temporary folder.
QString souborNastaveni() {
  return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
      .filePath(QStringLiteral("cihlobij/cihlobij.conf"));
}

// By type, as the dialogs have no meta-object of their own to find them by.
template <class T> long pocetDeti(const QObject &rodic) {
  // Looks at direct children only. A dynamic_cast also matches derived classes and needs no
  // Q_OBJECT in the type.
  return std::count_if(
      rodic.children().cbegin(), rodic.children().cend(),
      [](const QObject *dite) { return dynamic_cast<const T *>(dite); });
}

// A left press at a point of the editor's field: the grid, the palette.
void stiskniVEditoru(const TEditorLevelu &editor, QPoint bod) {
  auto *pole = editor.findChild<QWidget *>(QStringLiteral("pole"));
  // The event carries the point both in the field's own coordinates and on the screen. sendEvent
  // delivers it before returning, so the caller can look at the grid at once. No release follows.
  QMouseEvent stisk(QEvent::MouseButtonPress, bod, pole->mapToGlobal(bod),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pole, &stisk);
}

// Presses the editor's palette picture of a brick kind, as the mouse would.
void vyberCihlu(const TEditorLevelu &editor, int kod) {
  // Bricks are 50 by 25 pixels, so adding (25, 12) to a picture's top left corner hits its middle.
  stiskniVEditoru(editor, RozvrzeniEditoru.paleta[kod] + QPoint(25, 12));
}

// The real main window over a data folder of our own, shown, with message
// boxes collected.
class HlavniOkno : public ::testing::Test {
protected:
  void SetUp() override {
    // Level 1 has a brick of each of five codes at known cells, for the pixel checks, and level 2
    // has a single brick in the corner, so one hit there can clear it.
    data.zapisLevel(1, Mapa({"1...5", ".2", "..3", "...4"}));
    data.zapisLevel(2, Mapa({"2"}));
    // The settings outlive a test in the shared configuration folder; removing them makes each
    // test start as a first run.
    QFile::remove(souborNastaveni());
    // Errors and plain messages go to separate lists, so a test can demand that one stays empty
    // and no real box blocks the run.
    Zpravy::Zachytavej([this](Zpravy::Druh druh, const QString &text) {
      (druh == Zpravy::Druh::Chyba ? chyby : zpravy) << text;
    });
  }
  void TearDown() override {
    // The handlers hold references to this fixture and to locals of the test body, so none may
    // stay installed for the next test.
    Zpravy::Zachytavej({});
    Zpravy::Odpovidej({});
    Zpravy::OdpovidejCislem({});
    Zpravy::NakladejSeZmenami({});
  }

  void otevri() {
    // May be called again within a test to play a further run. The new window is built before the
    // assignment destroys an earlier one, so a test that needs the old run finished first calls
    // okno.reset() itself.
    okno = std::make_unique<THlavniOkno>(data.slozka());
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    // Without its pictures the window has no game, and then there is no clock to replace. With
    // one, game time moves only when tik() adds to ted, so the number of steps doesn't depend on
    // how fast the machine is.
    if (okno->Hra())
      hra().setHodiny([this] { return ted; });
    // The name is asked for on the next turn of the event loop, not after
    // the player's moment to see the end.
    najdi<QTimer>("otazkaNaJmeno")->setInterval(0);
  }

  // Time passes, then the ball's timer ticks; the steps that tick took.
  int tik(std::chrono::microseconds za) {
    // The time is moved before the tick, because the game reads the clock inside Tik() and works
    // out from it how many steps are due.
    ted += za;
    return hra().Tik();
  }
  // The time n steps take at the speed chosen.
  std::chrono::microseconds kroky(int n) const {
    // The interval is asked for on each call, so it follows a speed chosen in the middle of a
    // test. At 20 ms a step, kroky(2) is 40 ms.
    return n * hra().IntervalKroku();
  }

  QWidget *fokus() const { return okno->focusWidget(); }

  // The window's controls, by name, as any user of the window finds them.
  template <class T> T *najdi(const char *jmeno) const {
    T *nalezeny = okno->findChild<T *>(QLatin1String(jmeno));
    // ASSERT cannot be used in a function that returns a value, so a missing control is recorded
    // as a failure by name and null goes back to the caller.
    if (!nalezeny)
      ADD_FAILURE() << "no " << jmeno << " in the window";
    return nalezeny;
  }
  QPushButton *btn(const char *jmeno) const {
    return najdi<QPushButton>(jmeno);
  }
  QAction *akce(const char *jmeno) const { return najdi<QAction>(jmeno); }
  QLabel *lbl(const char *jmeno) const { return najdi<QLabel>(jmeno); }
  QMenu *menu(const char *jmeno) const { return najdi<QMenu>(jmeno); }
  TPohledPole *pole() const {
    // Searched for as a plain QWidget by its name, then cast, so the lookup itself does not depend
    // on the field's own type having a meta-object.
    return dynamic_cast<TPohledPole *>(najdi<QWidget>("pole"));
  }
  // Built by the first F1 at the latest.
  TOProgramu *about() const {
    // Walks the window's direct children and takes the first of the right type; it finds nothing
    // until the box has been built.
    for (QObject *dite : okno->children())
      if (auto *about = dynamic_cast<TOProgramu *>(dite))
        return about;
    ADD_FAILURE() << "no About box";
    return nullptr;
  }
  // Dereferences the game without a check, so it is not for a window opened without its pictures,
  // where Hra() is null.
  THra &hra() const { return *okno->Hra(); }
  const TPartie &partie() const { return hra().partie(); }
  int plosina() const { return partie().pole().plosina().x; }
  bool bezi() const { return hra().casovacBezi(); }

  // One step of the ball in play, as the timer would take it.
  void krok() { tik(hra().IntervalKroku()); }
  // The ball falls past the paddle in play with no ball to spare: the game
  // ends with this score.
  void prohrajSeSkore(int skore) {
    // Lives go to 0 first, so losing this ball leaves none to go on with. From (10, 588) one step
    // of 4 down takes the ball past the paddle.
    hra().partieKUprave().PolozSkoreAZivoty(skore, 0);
    hra().poleKUprave().PolozMicek(10, 588, 4, 4);
    krok();
    // The question is asked from a timer, so events must run before it comes. A timer that was
    // never started is not active either, so a game that asks nothing returns at once.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !najdi<QTimer>("otazkaNaJmeno")->isActive(); }));
  }

  // As typed: to the widget with the keyboard focus.
  void klavesa(Qt::Key klavesa, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Goes to the focused widget because a button must get Space or Enter itself. With nothing
    // focused the window takes the key.
    QWidget *cil = okno->focusWidget();
    QTest::keyClick(cil ? cil : okno.get(), klavesa, mod);
  }

  // Answers the next modal window with its title, closing it. The timer
  // dies with the call, so where no window opened it never fires later.
  QString zavriModalni(const std::function<void()> &otevreni) {
    QString titulek;
    // An interval of 0 fires on each turn of the event loop, also in the loop a modal dialog runs
    // inside otevreni(). That is how the dialog is closed while the call that opened it is still
    // waiting. The title stays empty when nothing opened.
    QTimer zavri;
    QObject::connect(&zavri, &QTimer::timeout, [&] {
      if (QWidget *modalni = QApplication::activeModalWidget()) {
        titulek = modalni->windowTitle();
        modalni->close();
        // Stopped after one window, so a second dialog opened by the same action is not closed
        // unnoticed.
        zavri.stop();
      }
    });
    zavri.start(0);
    otevreni();
    return titulek;
  }

  // Ctrl+L; in the list of levels that opens, `mezitim` is done, the digits
  // typed and `konec` pressed. The row the list offered as it opened.
  QString hratLevel(const QString &cifry, Qt::Key konec = Qt::Key_Return,
                    const std::function<void()> &mezitim = {}) {
    QString nabidnuty;
    QTimer vyber;
    // Fires once inside the dialog's own event loop, as klavesa() below does not return until the
    // list has closed.
    vyber.setSingleShot(true);
    QObject::connect(&vyber, &QTimer::timeout, [&] {
      auto *dialog =
          dynamic_cast<TVyberLevelu *>(QApplication::activeModalWidget());
      // Returns from the timer's function only; the level offered then stays empty.
      if (!dialog)
        return ADD_FAILURE() << "no list of levels";
      auto *seznam =
          dialog->findChild<QListView *>(QStringLiteral("seznamLevelu"));
      EXPECT_EQ(dialog->focusWidget(), seznam) << "where digits are typed";
      // Read before mezitim and the digits, either of which could change the current row.
      nabidnuty = seznam->currentIndex().data().toString();
      // Runs when the list is already filled, so a test can take a level away between its being
      // offered and being chosen.
      if (mezitim)
        mezitim();
      QTest::keyClicks(seznam, cifry);
      QTest::keyClick(seznam, konec);
    });
    vyber.start(0);
    klavesa(Qt::Key_L, Qt::ControlModifier);
    // The keyboard back where the window system gives it once a dialog
    // closes; the offscreen one leaves it with the hidden dialog.
    okno->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == okno.get(); }));
    return nabidnuty;
  }

  // The key pressed in the editor opened over the game; the editor is left
  // by Escape if the key left it open.
  void vEditoru(Qt::Key k, Qt::KeyboardModifiers mod) {
    // Taken before the key press, so the timer below works on the same editor that Ctrl+E is about
    // to show.
    TEditorLevelu &editor = okno->Editor();
    // Queued ahead of Ctrl+E because that key press keeps control until the editor closes. The
    // editor is made active first, and the key is sent only once it is.
    QTimer::singleShot(0, [&] {
      editor.activateWindow();
      if (QTest::qWaitFor(
              [&] { return QApplication::activeWindow() == &editor; }))
        QTest::keyClick(&editor, k, mod);
      // Without this an editor left open by the key, for instance after a cancelled quit, would
      // keep the call below from ever returning.
      if (editor.isVisible())
        editor.reject();
    });
    klavesa(Qt::Key_E, Qt::ControlModifier);
  }

  // Runs `akce` and waits for a modal window to open, even one opened once
  // `akce` has returned; `pohled` looks at it before it is closed. Null when
  // none opens.
  QWidget *cekejNaModalni(const std::function<void()> &akce,
                          const std::function<void()> &pohled = {}) {
    // Unlike zavriModalni(), this one keeps waiting after the action has returned, for up to 2
    // seconds, for a window opened from a later turn of the event loop.
    QWidget *modalni = nullptr;
    QTimer hlidka;
    QObject::connect(&hlidka, &QTimer::timeout, [&] {
      // Here okno is the modal window and hides the fixture's member of that name.
      if (QWidget *okno = QApplication::activeModalWidget()) {
        modalni = okno;
        // Stopped before pohled and close(), which may both run events, so one window is handled
        // just once.
        hlidka.stop();
        if (pohled)
          pohled();
        okno->close();
      }
    });
    hlidka.start(0);
    akce();
    // The pointer serves to tell which window it was; by now that window has been closed.
    return QTest::qWaitFor([&] { return modalni != nullptr; }, 2000) ? modalni
                                                                     : nullptr;
  }

  // Members are destroyed in reverse order, so the window goes before the data folder it was
  // opened on.
  TDataHry data;
  std::unique_ptr<THlavniOkno> okno;
  QStringList zpravy;
  QStringList chyby;
  // The time the game is shown. It starts at 0, grows only in tik() and is shared by the windows a
  // test opens one after another.
  std::chrono::nanoseconds ted{0};
};

TEST_F(HlavniOkno, OpensWithItsControlsWhereTheyBelong) {
  otevri();
  EXPECT_EQ(okno->windowTitle(), "Cihlobij");
  EXPECT_EQ(pole()->geometry(), QRect(0, 0, 800, 600));
  // The field's 800 plus a column of 107 make 907. The buttons start 8 pixels into the column, at
  // 808.
  EXPECT_EQ(okno->centralWidget()->size(), QSize(907, 600));
  struct Tlacitko {
    QPushButton *tlacitko;
    const char *text;
    int top;
    bool povoleno; // before any game there is nothing to pause
  };
  for (const Tlacitko &t :
       {Tlacitko{btn("btnStart"), "Start", 96, true},
        Tlacitko{btn("btnPauza"), "Pauza", 144, false},
        Tlacitko{btn("btnPokracuj"), "Pokracuj", 192, true}}) {
    EXPECT_EQ(t.tlacitko->text(), t.text);
    EXPECT_EQ(t.tlacitko->geometry(), QRect(808, t.top, 75, 25));
    EXPECT_EQ(t.tlacitko->isEnabled(), t.povoleno);
  }
  EXPECT_EQ(lbl("lblTextLevel")->text(), "Level: ");
  EXPECT_EQ(lbl("lblTextSkore")->text(), "Score: ");
  EXPECT_EQ(lbl("lblTextZivoty")->text(), "Zivoty:");
  EXPECT_EQ(lbl("lblLevel")->text(), "");
  EXPECT_EQ(lbl("lblSkore")->text(), "");
  // The number of lives is shown before any game, while level and score stay blank until one
  // begins.
  EXPECT_EQ(lbl("lblZivoty")->text(), "3");
  EXPECT_EQ(lbl("lblGameOver")->text(), "Game Over");
  EXPECT_TRUE(lbl("lblGameOver")->isHidden());
  EXPECT_EQ(lbl("lblGameOver")->palette().color(QPalette::WindowText),
            QColor(Qt::red));
  EXPECT_EQ(lbl("lblTextLevel")->pos(), QPoint(808, 8));
  // 848 is the designed place; a font with a wider caption may push the value further right, hence
  // a lower bound instead of an exact position.
  EXPECT_GE(lbl("lblLevel")->x(), 848);
  EXPECT_GE(lbl("lblLevel")->x(), lbl("lblTextLevel")->geometry().right())
      << "a value never covers its caption";
  EXPECT_EQ(fokus(), btn("btnStart"));
  // The Tab key goes through the buttons from top to bottom.
  EXPECT_EQ(btn("btnStart")->nextInFocusChain(), btn("btnPauza"));
  EXPECT_EQ(btn("btnPauza")->nextInFocusChain(), btn("btnPokracuj"));
}

// The field takes what the column leaves; the column's controls keep their
// designed places relative to the field's right edge, whatever the size.
TEST_F(HlavniOkno,
       AResizedWindowGivesTheFieldTheRestAndTheColumnStaysBesideIt) {
  otevri();
  QWidget *klient = okno->centralWidget();
  // resize() sets the size of the whole window, so the height that the menu bar takes is measured
  // once and added to each size asked for.
  const int menu = okno->height() - klient->height();
  std::vector<std::pair<QWidget *, QRect>> navrh;
  // Direct children only: the buttons inside the viewer's bar are placed relative to the bar and
  // would not shift with the window.
  for (QWidget *w : klient->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (w != pole())
      navrh.emplace_back(w, w->geometry());
  ASSERT_EQ(navrh.size(), 11u)
      << "six labels, the end of a game, 3 buttons, the viewer's bar";
  // Asks for one client size and waits for another, so the same function serves the case where the
  // minimum size overrules the request.
  const auto zmen = [&](QSize pozadovana, QSize vysledna) {
    okno->resize(pozadovana + QSize(0, menu));
    return QTest::qWaitFor([&] { return klient->size() == vysledna; });
  };
  for (const QSize velikost :
       {QSize(1300, 900), QSize(640, 480), QSize(907, 600)}) {
    SCOPED_TRACE(velikost.width());
    ASSERT_TRUE(zmen(velikost, velikost));
    // At 1300 wide the field gets 1193 and the column moves right by 393; at 640 the field gets
    // 533 and the column moves left by 267.
    const int sirkaPole = velikost.width() - 107;
    EXPECT_EQ(pole()->geometry(), QRect(0, 0, sirkaPole, velikost.height()));
    for (const auto &[w, puvodne] : navrh)
      EXPECT_EQ(w->pos(), puvodne.topLeft() + QPoint(sirkaPole - 800, 0))
          << w->objectName().toStdString();
    for (const auto &[jmeno, top] :
         {std::pair{"btnStart", 96}, {"btnPauza", 144}, {"btnPokracuj", 192}})
      EXPECT_EQ(btn(jmeno)->geometry(), QRect(sirkaPole + 8, top, 75, 25));
    // Five digits make the value wide, to show that the label still ends inside the 107 pixels.
    hra().partieKUprave().PolozSkoreAZivoty(99999, 3);
    btn("btnPokracuj")->click();
    EXPECT_TRUE(QRect(sirkaPole, 0, 107, velikost.height())
                    .contains(lbl("lblSkore")->geometry()))
        << "a long value still ends inside the column";
  }

  // No smaller than the column beside a field of 400 × 300.
  EXPECT_TRUE(zmen(QSize(200, 100), QSize(507, 300)));
  EXPECT_EQ(pole()->size(), QSize(400, 300));

  okno->showMaximized();
  // Waits until the window has really grown past its designed 907, as the window system may apply
  // the new size later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return klient->width() > 907; }));
  EXPECT_EQ(pole()->geometry(),
            QRect(0, 0, klient->width() - 107, klient->height()));
  // The button stands 8 pixels into a column 107 wide, which puts it 99 pixels from the right
  // edge.
  EXPECT_EQ(btn("btnStart")->x(), klient->width() - 99);
}

// Run again by the next test on screens of other sizes and scales.
TEST_F(HlavniOkno, OpensInsideTheAvailableAreaOfItsScreen) {
  otevri();
  const QRect dostupne = okno->screen()->availableGeometry();
  // Printed so that the child run started by the next test shows its sizes when it fails.
  std::cout << "screen " << dostupne.width() << "x" << dostupne.height()
            << ", window " << okno->frameGeometry().width() << "x"
            << okno->frameGeometry().height() << " at " << okno->x() << ","
            << okno->y() << "\n";
  EXPECT_TRUE(dostupne.contains(okno->frameGeometry()));
  const QSize pole = this->pole()->size();
  // Three times the width should equal four times the height. Whole pixels make this inexact: 533
  // by 400 gives 1599 against 1600, well within the 4 allowed.
  EXPECT_NEAR(pole.width() * 3, pole.height() * 4, 4) << "4:3 as designed";
  const QRect klient = okno->centralWidget()->rect();
  for (const QWidget *w : okno->centralWidget()->findChildren<QWidget *>())
    if (!w->isHidden()) {
      EXPECT_TRUE(klient.contains(w->geometry()))
          << w->objectName().toStdString();
    }
}

TEST(OknoNaObrazovce, OpensNoLargerThanTheScreenAtAnySizeOrScale) {
  // The loop below sets this variable for its children, so a process that carries it does not
  // start more of them.
  if (!qEnvironmentVariableIsEmpty("CIHLOBIJ_TEST_OBRAZOVKA"))
    GTEST_SKIP() << "already on a screen of its own";
  struct Obrazovka {
    const char *velikost;
    const char *meritko;
  };
  for (const Obrazovka &o : {Obrazovka{"640x480", "1"},
                             {"800x600", "1"},
                             {"1024x768", "1"},
                             {"1280x1024", "2"},
                             {"1920x1080", "1.5"}}) {
    SCOPED_TRACE(std::string(o.velikost) + " at " + o.meritko);
    // Platform, screen and scale are settled when the application object is created, so each
    // combination needs a process of its own.
    QProcess test;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert("QT_QPA_PLATFORM", "offscreen");
    prostredi.insert("CIHLOBIJ_TEST_OBRAZOVKA", o.velikost);
    prostredi.insert("QT_SCALE_FACTOR", o.meritko);
    test.setProcessEnvironment(prostredi);
    test.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same test program, narrowed to the one test above.
    test.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_filter=HlavniOkno.OpensInsideTheAvailableAreaOfItsScreen"});
    const bool skoncil = test.waitForFinished(60000);
    // A child that hangs is killed after a minute; its output is still read and shown with the
    // failure.
    if (!skoncil)
      test.kill();
    const QByteArray vystup = test.readAll();
    EXPECT_TRUE(skoncil);
    EXPECT_EQ(test.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(test.exitCode(), 0) << vystup.toStdString();
    // A filter that matches no test also ends with exit code 0, so the exit code alone would not
    // notice that the test had been renamed.
    EXPECT_TRUE(vystup.contains("[  PASSED  ] 1 test")) << vystup.toStdString();
  }
}

TEST_F(HlavniOkno, MenuHasItsCaptionsAndShortcuts) {
  otevri();
  const QList<QAction *> lista = okno->menuBar()->actions();
  ASSERT_EQ(lista.size(), 2);
  EXPECT_EQ(lista[0]->text(), "&Hra");
  EXPECT_EQ(lista[1]->text(), "Nápo&věda");
  struct Polozka {
    QAction *akce;
    const char *text;
    QKeySequence zkratka;
  };
  // An empty key sequence says that the command must have no shortcut.
  for (const Polozka &p :
       {Polozka{akce("akceNovaHra"), "&Nová hra", QKeySequence("Ctrl+N")},
        Polozka{akce("akceHratLevel"), "Hrát &level…", QKeySequence("Ctrl+L")},
        Polozka{akce("akceEditor"), "&Editor", QKeySequence("Ctrl+E")},
        Polozka{akce("akcePauza"), "&Pause", QKeySequence("Ctrl+P")},
        Polozka{akce("akceZvuk"), "Zv&uk", QKeySequence(Qt::Key_M)},
        Polozka{akce("akceNejlepsi"), "Nejlepší &skóre",
                QKeySequence("Ctrl+H")},
        Polozka{akce("akceZaznamy"), "&Záznamy…", QKeySequence()},
        Polozka{akce("akceCelaObrazovka"), "Celá obrazovka",
                QKeySequence(Qt::Key_F11)},
        Polozka{akce("akceNastaveni"), "Nas&tavení…", QKeySequence()},
        Polozka{akce("akceKonec"), "Konec", QKeySequence(Qt::Key_F10)},
        Polozka{akce("akceOProgramu"), "O programu",
                QKeySequence(Qt::Key_F1)}}) {
    EXPECT_EQ(p.akce->text(), QString::fromUtf8(p.text));
    EXPECT_EQ(p.akce->shortcut(), p.zkratka) << p.text;
  }
  // shortcut() gives only the first key, so the second way to pause, the bare P, is checked
  // through the whole list.
  EXPECT_EQ(akce("akcePauza")->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+P"), QKeySequence("P")}));
  EXPECT_FALSE(akce("akcePauza")->autoRepeat()) << "P held down toggles once";
  // Compares the whole menu in order. A submenu stands in its parent as its menuAction(), so the
  // speed and volume menus appear that way.
  EXPECT_EQ(
      menu("menuHra")->actions(),
      (QList<QAction *>{
          akce("akceNovaHra"), akce("akceHratLevel"), akce("akceEditor"),
          akce("akcePauza"), menu("menuRychlost")->menuAction(),
          akce("akceZvuk"), menu("menuHlasitost")->menuAction(),
          akce("akceNejlepsi"), akce("akceZaznamy"), akce("akceCelaObrazovka"),
          akce("akceNastaveni"), akce("akceKonec")}));
  // Collects alternative keys too. Qt treats a key shared by two enabled actions as ambiguous and
  // triggers neither, so a duplicate would silently disable both commands.
  QList<QKeySequence> zkratky;
  for (const QAction *menu : lista)
    for (const QAction *akce : menu->menu()->actions())
      zkratky << akce->shortcuts();
  for (const QKeySequence &zkratka : zkratky)
    EXPECT_EQ(zkratky.count(zkratka), 1)
        << zkratka.toString().toStdString() << " does two things";
  EXPECT_EQ(menu("menuRychlost")->title(),
            QString::fromUtf8("&Rychlost míčku"));
  struct Rychlost {
    QAction *akce;
    const char *text;
  };
  const Rychlost rychlosti[] = {
      {akce("akceRychlostPomala"), "&Pomalá"},
      {akce("akceRychlostBezna"), "&Běžná"},
      {akce("akceRychlostRychla"), "&Rychlá"},
      {akce("akceRychlostNejrychlejsi"), "&Nejrychlejší"},
      {akce("akceRychlostZrychlujici"), "&Zrychlující"}};
  QList<QAction *> poradi;
  for (const Rychlost &r : rychlosti) {
    EXPECT_EQ(r.akce->text(), QString::fromUtf8(r.text));
    EXPECT_TRUE(r.akce->isCheckable());
    // Just one action may be checked in a fresh run, and it must be the normal speed.
    EXPECT_EQ(r.akce->isChecked(), r.akce == akce("akceRychlostBezna"))
        << "the normal speed at first";
    poradi << r.akce;
  }
  EXPECT_EQ(menu("menuRychlost")->actions(), poradi) << "slowest first";
  // The menu and the group must list the same actions in the same order, so that the exclusive
  // choice covers exactly what the player sees.
  EXPECT_EQ(menu("menuRychlost")->actions(),
            najdi<QActionGroup>("skupinaRychlosti")->actions());
  EXPECT_TRUE(najdi<QActionGroup>("skupinaRychlosti")->isExclusive());
  EXPECT_EQ(menu("menuHlasitost")->title(), "&Hlasitost");
  QStringList hlasitosti;
  for (const QAction *volba : menu("menuHlasitost")->actions())
    hlasitosti << volba->text();
  EXPECT_EQ(hlasitosti, (QStringList{"25 %", "50 %", "75 %", "100 %"}));
  EXPECT_EQ(menu("menuHlasitost")->actions(),
            najdi<QActionGroup>("skupinaHlasitosti")->actions());
  EXPECT_TRUE(najdi<QActionGroup>("skupinaHlasitosti")->isExclusive());
}

TEST_F(HlavniOkno, StartShowsTheLevelAndTheFieldDrawsIt) {
  otevri();
  QTest::mouseClick(btn("btnStart"), Qt::LeftButton);

  EXPECT_EQ(lbl("lblLevel")->text(), "1");
  EXPECT_EQ(lbl("lblSkore")->text(), "0");
  // grab() paints the field into an image, so the pixels do not depend on what the window system
  // shows on the screen.
  const QImage snimek = pole()->grab().toImage();
  // Cells are 50 by 25. (25, 12) is the middle of column 1, row 1, with code 1; (75, 37) is column
  // 2, row 2, with code 2; (225, 12) is column 5, row 1, with code 5; (75, 12) is an empty cell.
  EXPECT_EQ(snimek.pixelColor(25, 12), QColor(Qt::blue));
  EXPECT_EQ(snimek.pixelColor(75, 37), QColor(Qt::darkGreen));
  EXPECT_EQ(snimek.pixelColor(225, 12), QColor(Qt::white));
  EXPECT_EQ(snimek.pixelColor(75, 12), QColor(Qt::black));
  EXPECT_EQ(snimek.pixelColor(400, 545), QColor(Qt::white)) << "the ball";
  EXPECT_EQ(snimek.pixelColor(400, 560), QColor(Qt::gray)) << "the paddle";
  // A new game waits for the player with its ball at rest, so only Pokracuj is enabled and it
  // takes the focus.
  EXPECT_EQ(fokus(), btn("btnPokracuj"));
  EXPECT_FALSE(btn("btnStart")->isEnabled());
  EXPECT_FALSE(btn("btnPauza")->isEnabled());
  EXPECT_TRUE(btn("btnPokracuj")->isEnabled());
}

// The buttons' own handlers, with the focus they leave.
TEST_F(HlavniOkno, ButtonsFollowTheTableAndMoveTheFocus) {
  otevri();
  struct Krok {
    const char *co;
    std::function<void()> akce;
    bool start, pauza, pokracuj, bezi;
    const char *fokus;
  };
  // One answer per state: a ball in play offers "Pauza", a ball at rest
  // "Pokracuj", whichever command or key brought it there. (P used to leave
  // the buttons as they were, so after P set the ball going "Pauza" stayed
  // off.)
  const std::vector<Krok> kroky = {
      {"Pokracuj with no game begun", [&] { btn("btnPokracuj")->click(); },
       false, true, false, true, "btnPauza"},
      {"Ctrl+P halts", [&] { klavesa(Qt::Key_P, Qt::ControlModifier); }, false,
       false, true, false, "btnPokracuj"},
      {"Pokracuj with a game begun", [&] { btn("btnPokracuj")->click(); },
       false, true, false, true, "btnPauza"},
      {"Pauza", [&] { btn("btnPauza")->click(); }, false, false, true, false,
       "btnPokracuj"},
      {"Ctrl+P resumes", [&] { klavesa(Qt::Key_P, Qt::ControlModifier); },
       false, true, false, true, "btnPauza"},
      {"Ctrl+N starts over", [&] { klavesa(Qt::Key_N, Qt::ControlModifier); },
       false, false, true, false, "btnPokracuj"},
      {"Space presses the focused button", [&] { klavesa(Qt::Key_Space); },
       false, true, false, true, "btnPauza"},
      {"Enter presses the focused button", [&] { klavesa(Qt::Key_Return); },
       false, false, true, false, "btnPokracuj"},
      {"P resumes", [&] { klavesa(Qt::Key_P); }, false, true, false, true,
       "btnPauza"},
      {"P halts", [&] { klavesa(Qt::Key_P); }, false, false, true, false,
       "btnPokracuj"},
  };
  // The steps form one continuous run: each starts from the state the one before left, so their
  // order matters.
  for (const Krok &k : kroky) {
    SCOPED_TRACE(k.co);
    k.akce();
    EXPECT_EQ(btn("btnStart")->isEnabled(), k.start);
    EXPECT_EQ(btn("btnPauza")->isEnabled(), k.pauza);
    EXPECT_EQ(btn("btnPokracuj")->isEnabled(), k.pokracuj);
    // The game's own state and the timer are checked apart. A timer still running in a halted
    // game, or stopped in a running one, would pass if only one of them were looked at.
    EXPECT_EQ(partie().bezi(), k.bezi);
    EXPECT_EQ(bezi(), k.bezi);
    EXPECT_EQ(fokus(), btn(k.fokus));
  }
  EXPECT_EQ(partie().level(), 1);
}

// Held arrows steer whichever button has the focus, and while they steer
// they leave the focus where it is. All three buttons are enabled here, so an
// arrow that reached a button would move the focus to the next one.
TEST_F(HlavniOkno, ArrowsSteerWhicheverButtonHasTheFocus) {
  otevri();
  btn("btnPokracuj")->click();
  for (QPushButton *tlacitko :
       {btn("btnStart"), btn("btnPauza"), btn("btnPokracuj")}) {
    SCOPED_TRACE(tlacitko->text().toStdString());
    for (QPushButton *b :
         {btn("btnStart"), btn("btnPauza"), btn("btnPokracuj")})
      b->setEnabled(true);
    tlacitko->setFocus();
    // The paddle's place differs from round to round, so the moves are measured from here.
    const int left = plosina();

    // Only pressed, so the key counts as held while the steps below are taken.
    QTest::keyPress(fokus(), Qt::Key_Right);
    EXPECT_EQ(fokus(), tlacitko);
    EXPECT_EQ(tik(kroky(2)), 2);
    // Each step moves the paddle by 8 pixels while an arrow is held, so 2 steps make 16.
    EXPECT_EQ(plosina(), left + 16);
    // Auto-repeated releases and presses, as a held key sends them.
    QKeyEvent opakovani(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier,
                        QString(), true);
    // The release is marked as an auto-repeat and must not count as letting go: the next step
    // still moves the paddle, from 16 to 24.
    QApplication::sendEvent(fokus(), &opakovani);
    EXPECT_EQ(tik(kroky(1)), 1);
    EXPECT_EQ(plosina(), left + 24);
    QTest::keyRelease(fokus(), Qt::Key_Right);
    QTest::keyPress(fokus(), Qt::Key_Left);
    EXPECT_EQ(fokus(), tlacitko);
    // Left takes the paddle one step back, from 24 to 16; after that key is released the next step
    // leaves it there.
    EXPECT_EQ(tik(kroky(1)), 1);
    EXPECT_EQ(plosina(), left + 16);
    QTest::keyRelease(fokus(), Qt::Key_Left);
    EXPECT_EQ(tik(kroky(1)), 1);
    EXPECT_EQ(plosina(), left + 16);
    EXPECT_EQ(fokus(), tlacitko);
  }

  // Alt hands the keyboard to the menu bar, whose arrows move between menus.
  klavesa(Qt::Key_Alt);
  ASSERT_TRUE(okno->menuBar()->hasFocus());
  const int vMenu = plosina();
  QTest::keyClick(okno->menuBar(), Qt::Key_Right);
  EXPECT_EQ(okno->menuBar()->activeAction(),
            menu("menuNapoveda")->menuAction());
  // The ball takes its step, but the paddle stays, since the menu bar has the keyboard.
  QTest::keyPress(okno->menuBar(), Qt::Key_Right);
  EXPECT_EQ(tik(kroky(1)), 1);
  EXPECT_EQ(plosina(), vMenu);
  QTest::keyRelease(okno->menuBar(), Qt::Key_Right);
  // Leaves the menu bar, so that the arrow pressed next goes to a button again.
  QTest::keyClick(okno->menuBar(), Qt::Key_Escape);

  // Losing the window's activation lets go of every arrow.
  QTest::keyPress(fokus(), Qt::Key_Left);
  QEvent deaktivace(QEvent::WindowDeactivate);
  // No release of the Left key is ever sent here, just as a window that has lost activation would
  // not receive one, so the deactivation itself must end the steering.
  QApplication::sendEvent(okno.get(), &deaktivace);
  const int left = plosina();
  EXPECT_EQ(tik(kroky(1)), 1);
  EXPECT_EQ(plosina(), left);

  // A waiting ball: the arrows do not steer.
  btn("btnPauza")->click();
  ASSERT_FALSE(partie().bezi());
  QTest::keyPress(fokus(), Qt::Key_Left);
  // A halted game takes no steps however much time passes.
  EXPECT_EQ(tik(kroky(1)), 0);
  EXPECT_EQ(plosina(), left);
  QTest::keyRelease(fokus(), Qt::Key_Left);
}

TEST_F(HlavniOkno, TheFieldSaysWhatToPressAndMarksThePointerInPlay) {
  otevri();
  const QRect pas = TPohledPole::OblastZpravy;
  // Counts the white pixels in the strip where the message is written; with neither bricks nor
  // ball in it, any white there is text.
  const auto bilych = [&] {
    const QImage snimek = pole()->grab(pas).toImage();
    int n = 0;
    for (int y = 0; y < snimek.height(); ++y)
      for (int x = 0; x < snimek.width(); ++x)
        n += snimek.pixelColor(x, y) == QColor(Qt::white);
    return n;
  };
  const auto ukazatel = [&] { return pole()->cursor().shape(); };
  EXPECT_EQ(pole()->nadpis(), "Cihlobij") << "the first screen";
  // The limit only has to tell a written message from none, so the count does not hang on the
  // exact font.
  EXPECT_GT(bilych(), 100);

  btn("btnStart")->click();
  EXPECT_EQ(pole()->nadpis(), "Level 1");
  EXPECT_GT(bilych(), 100);
  EXPECT_EQ(ukazatel(), Qt::ArrowCursor);
  EXPECT_EQ(pole()->grab().toImage().pixelColor(25, 12), QColor(Qt::blue))
      << "the bricks stay as they are";

  btn("btnPokracuj")->click();
  EXPECT_EQ(pole()->nadpis(), "");
  EXPECT_EQ(bilych(), 0);
  EXPECT_EQ(ukazatel(), Qt::CrossCursor) << "seen, where it steers from";

  klavesa(Qt::Key_P);
  EXPECT_EQ(pole()->nadpis(), "Pauza");
  EXPECT_GT(bilych(), 100);
  EXPECT_EQ(ukazatel(), Qt::ArrowCursor);

  // The message takes no pointer event: the paddle is steered through it.
  klavesa(Qt::Key_P);
  // The field has been set in play again by the second P, and the pointer moves through the middle
  // of the strip where the message was.
  const QPoint vPasu = pas.center();
  QMouseEvent pohyb(QEvent::MouseMove, vPasu, vPasu, Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(pole(), &pohyb);
  EXPECT_EQ(plosina(), vPasu.x());
}

TEST_F(HlavniOkno, TheChosenSpeedIsKeptBetweenRuns) {
  otevri();
  btn("btnPokracuj")->click();
  akce("akceRychlostPomala")->trigger();
  EXPECT_EQ(hra().IntervalKroku(), 20ms);
  EXPECT_TRUE(bezi()) << "a new speed keeps the ball going";
  // With the normal pace still in use, 20 ms would give a different number of steps than the one
  // expected here.
  EXPECT_EQ(tik(20ms), 1) << "the pace counts by the new interval";
  // The choice is written when it is made, not when the window closes.
  EXPECT_TRUE(QFile::exists(souborNastaveni()));
  // Ends the first run completely, so the next window can know the speed only from the settings
  // file.
  okno.reset();

  otevri();
  EXPECT_TRUE(akce("akceRychlostPomala")->isChecked());
  EXPECT_FALSE(akce("akceRychlostBezna")->isChecked());
  EXPECT_EQ(hra().IntervalKroku(), 20ms);
  akce("akceRychlostNejrychlejsi")->trigger();
  okno.reset();

  otevri();
  EXPECT_TRUE(akce("akceRychlostNejrychlejsi")->isChecked());
  EXPECT_EQ(hra().IntervalKroku(), 5ms);
}

// No sound server is started here: the output fails to open on its own
// thread, and the window neither waits for it nor tells the player.
TEST_F(HlavniOkno, ZvukAndMTurnTheSoundOnAndOffAndBothItAndTheVolumeAreKept) {
  otevri();
  EXPECT_TRUE(akce("akceZvuk")->isChecked()) << "on at first";
  EXPECT_TRUE(akce("akceHlasitost75")->isChecked());
  // Past the first frame, when the output opens, and in play with it.
  QTest::qWait(50);
  btn("btnStart")->click();
  btn("btnPokracuj")->click();
  // Two hundred steps let the ball meet walls and bricks, so the game asks for sounds with no
  // output to play them.
  for (int i = 0; i < 200; ++i)
    krok();
  klavesa(Qt::Key_M);
  EXPECT_FALSE(akce("akceZvuk")->isChecked());
  akce("akceHlasitost25")->trigger();
  okno.reset();

  otevri();
  EXPECT_FALSE(akce("akceZvuk")->isChecked());
  EXPECT_TRUE(akce("akceHlasitost25")->isChecked());
  akce("akceZvuk")->trigger();
  EXPECT_TRUE(akce("akceZvuk")->isChecked());
  okno.reset();

  otevri();
  EXPECT_TRUE(akce("akceZvuk")->isChecked());
  // The exact content also shows that a speed nobody chose is not written down: the file has no
  // [hra] section.
  EXPECT_EQ(ObsahSouboru(souborNastaveni()),
            "[zvuk]\nzapnuto=true\nhlasitost=25\n");
  EXPECT_TRUE(chyby.isEmpty()) << chyby.join('\n').toStdString();
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
}

// A settings file from an older version keeps the pace its milliseconds
// meant (5 ms is today's fastest; the old "Pomalejší", 7 ms, becomes the
// nearest speed not faster than it); a file written by hand or damaged, or
// one that never chose, gives the normal speed.
TEST_F(HlavniOkno, AStoredSpeedKeepsItsPaceAndAnythingElseGivesTheNormalOne) {
  struct Ulozeno {
    const char *obsah;
    const char *akce;
  };
  // 5 ms is the fastest speed, 0 stands for the accelerating one, and 3, -7 and a word are not
  // accepted and give the normal one. Where both keys are present the name wins: pomala beats the
  // 5 ms beside it.
  for (const Ulozeno &u :
       {Ulozeno{"[hra]\nintervalKroku=5\n", "akceRychlostNejrychlejsi"},
        Ulozeno{"[hra]\nintervalKroku=7\n", "akceRychlostRychla"},
        Ulozeno{"[hra]\nintervalKroku=10\n", "akceRychlostRychla"},
        Ulozeno{"[hra]\nintervalKroku=0\n", "akceRychlostZrychlujici"},
        Ulozeno{"[hra]\nintervalKroku=3\n", "akceRychlostBezna"},
        Ulozeno{"[hra]\nintervalKroku=-7\n", "akceRychlostBezna"},
        Ulozeno{"[hra]\nintervalKroku=rychle\n", "akceRychlostBezna"},
        Ulozeno{"[hra]\nrychlost=pomala\nintervalKroku=5\n",
                "akceRychlostPomala"},
        Ulozeno{"[hra]\nrychlost=svetelna\n", "akceRychlostBezna"},
        Ulozeno{"[zvuk]\nzapnuto=true\n", "akceRychlostBezna"},
        Ulozeno{"\x01\xff[[", "akceRychlostBezna"}}) {
    SCOPED_TRACE(u.obsah);
    // The settings folder may not exist yet, because here the file is written before the window.
    QDir().mkpath(QFileInfo(souborNastaveni()).path());
    QFile soubor(souborNastaveni());
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    soubor.write(u.obsah);
    soubor.close();
    otevri();
    EXPECT_EQ(najdi<QActionGroup>("skupinaRychlosti")->checkedAction(),
              akce(u.akce));
    // Each action carries an index into Rychlosti::Vsechny, so the ticked item and the speed the
    // game really uses are compared through it.
    EXPECT_EQ(hra().rychlost(),
              Rychlosti::Vsechny.at(akce(u.akce)->data().toUInt()));
    // Closes this run before the next round writes another file in the same place.
    okno.reset();
  }
}

// Whatever stands in the file's place, the window opens with the normal
// speed; that the file cannot be read is said at start, that a choice (of
// speed or sound) cannot be kept once, and the choice holds for the run.
TEST_F(HlavniOkno,
       ASettingsFileThatCannotBeUsedIsToldOnceAndTheSpeedStillHolds) {
  // A folder under the file's name can be neither read nor written as a file, whoever runs the
  // test.
  ASSERT_TRUE(QDir().mkpath(souborNastaveni()));
  otevri();
  // A copy taken now separates the message given at the start from those the choices bring.
  const QStringList priStartu = chyby;
  akce("akceRychlostPomala")->trigger();
  akce("akceRychlostRychla")->trigger();
  klavesa(Qt::Key_M);
  akce("akceHlasitost50")->trigger();
  const QStringList potom = chyby;
  const auto interval = hra().IntervalKroku();
  okno.reset();
  // Removed before any assertion can leave the test: QFile::remove() in SetUp does not delete a
  // folder, so it would stay in the way of later tests.
  QDir(souborNastaveni()).removeRecursively();

  const QString soubor = QDir::toNativeSeparators(souborNastaveni());
  ASSERT_EQ(priStartu.size(), 1) << priStartu.join('\n').toStdString();
  EXPECT_TRUE(priStartu[0].contains(soubor)) << priStartu[0].toStdString();
  // One message from the start and one for all four choices that could not be saved.
  ASSERT_EQ(potom.size(), 2) << potom.join('\n').toStdString();
  EXPECT_TRUE(potom[1].startsWith(QStringLiteral("Nastavení nelze uložit")))
      << potom[1].toStdString();
  EXPECT_TRUE(potom[1].contains(soubor)) << potom[1].toStdString();
  // The speed chosen last holds for the run although it was never stored.
  EXPECT_EQ(interval, 10ms);
}

TEST_F(HlavniOkno, F1ShowsTheAboutBoxWithNameVersionAndNote) {
  otevri();
  EXPECT_EQ(zavriModalni([&] { klavesa(Qt::Key_F1); }), "O programu");
  const QStringList radky =
      about()
          ->findChild<QTextEdit *>(QStringLiteral("txtOProgramu"))
          ->toPlainText()
          .split('\n');
  // Name, version, a blank line and two lines of the note.
  ASSERT_EQ(radky.size(), 5);
  EXPECT_EQ(radky[0], "Cihlobij");
  EXPECT_TRUE(radky[1].contains(QStringLiteral(CIHLOBIJ_VERZE)));
  EXPECT_EQ(radky[2], "");
  EXPECT_FALSE(radky[3].isEmpty());
  EXPECT_FALSE(radky[4].isEmpty());
  EXPECT_TRUE(about()
                  ->findChild<QTextEdit *>(QStringLiteral("txtOProgramu"))
                  ->isReadOnly());
}

// The box only shows its text: whatever the player presses, pastes or
// middle-clicks, with text waiting in the clipboard and in the selection, not
// a word changes. A middle click pasting into it once crashed the program
// when nothing owned the selection.
TEST(OProgramu, NoKeyPasteOrMiddleClickChangesTheText) {
  TOProgramu about(nullptr);
  about.show();
  auto *text = about.findChild<QTextEdit *>(QStringLiteral("txtOProgramu"));
  ASSERT_TRUE(text);
  const QString puvodni = text->toPlainText();
  QClipboard *schranka = QGuiApplication::clipboard();
  schranka->setText(QStringLiteral("vlozeno"));
  // Only some platforms have a separate selection that a middle click pastes from.
  if (schranka->supportsSelection())
    schranka->setText(QStringLiteral("vybrano"), QClipboard::Selection);
  text->setFocus();
  // Puts the cursor in the text, so a key that did get through would have somewhere to insert.
  text->moveCursor(QTextCursor::End);

  const QPoint bod = text->viewport()->rect().center();
  // A middle click needs both halves, as a paste may come with either one. On release the button
  // is the cause of the event but is no longer among those held down.
  for (const QEvent::Type druh :
       {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent klik(
        druh, bod, text->viewport()->mapToGlobal(bod), Qt::MiddleButton,
        druh == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(text->viewport(), &klik);
  }
  QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClicks(text, QStringLiteral("xyz"));
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClick(text, Qt::Key_Backspace);
  // With everything selected, a cut or a delete that worked would empty the whole box.
  text->selectAll();
  QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_Delete);

  EXPECT_EQ(text->toPlainText().toStdString(), puvodni.toStdString());
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_FALSE(text->textInteractionFlags() & Qt::TextEditable);
}

TEST_F(HlavniOkno, CtrlEOpensTheEditorOverTheRunningGame) {
  otevri();
  btn("btnPokracuj")->click();
  bool beziPodEditorem = false;
  const QString titulek = zavriModalni([&] {
    // Looks at the timer from the event loop, since klavesa() comes back only when the editor has
    // closed.
    QTimer::singleShot(0, [&] { beziPodEditorem = bezi(); });
    klavesa(Qt::Key_E, Qt::ControlModifier);
  });
  EXPECT_EQ(titulek, "Editor");
  EXPECT_TRUE(beziPodEditorem);
  EXPECT_TRUE(bezi());
}

// Building the dialogs would only delay the window's first frame: each is
// built when first asked for, or else just after that frame, and only once.
TEST_F(HlavniOkno, DialogsComeWhenFirstAskedForOrJustAfterTheFirstFrame) {
  // Built directly, not with otevri(), because that also shows the window and would bring on the
  // first frame.
  okno = std::make_unique<THlavniOkno>(data.slozka());
  const auto dialogy = [&] { return okno->findChildren<QDialog *>().size(); };
  EXPECT_EQ(dialogy(), 0);

  EXPECT_EQ(zavriModalni([&] { akce("akceOProgramu")->trigger(); }),
            "O programu");
  EXPECT_EQ(dialogy(), 1);

  okno->show();
  EXPECT_EQ(dialogy(), 1) << "nothing is built before the first frame";
  // Four more dialogs join the About box made before, which is used again rather than built twice.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialogy() == 5; }));
  EXPECT_EQ(pocetDeti<TOProgramu>(*okno), 1);
  EXPECT_EQ(pocetDeti<TDialogNastaveni>(*okno), 1);
  EXPECT_EQ(pocetDeti<TEditorLevelu>(*okno), 1);
  EXPECT_EQ(pocetDeti<TTabulkaNejlepsich>(*okno), 1);
  EXPECT_EQ(pocetDeti<TSeznamZaznamu>(*okno), 1);
  EXPECT_EQ(pocetDeti<TVyberLevelu>(*okno), 0)
      << "the list of levels waits for Ctrl+L";
  // Opened twice, the list of levels is still built once, as the count after the loop shows.
  for (int kolikrat = 0; kolikrat < 2; ++kolikrat)
    EXPECT_EQ(zavriModalni([&] { akce("akceHratLevel")->trigger(); }),
              "Hrát level");
  EXPECT_EQ(pocetDeti<TVyberLevelu>(*okno), 1);
}

// The editor, only hidden once closed, may hold a painted grid not yet saved;
// whichever way the player leaves, its question comes first.
struct TKonecSeZmenami {
  std::string nazev;
  // The brick painted into cell (1, 1); 0: nothing painted.
  int kod;
  // Given to the question if it comes; where nothing is painted the question must not come and
  // this is never used.
  Zpravy::Naloz odpoved; // to the question about unsaved changes
  // What must follow: whether the question is asked, whether the window closes and whether a new
  // level file appears.
  bool zepta, zavreno, ulozeno;
};

class KonecProgramu : public HlavniOkno,
                      public ::testing::WithParamInterface<TKonecSeZmenami> {};

TEST_P(KonecProgramu, AsksAboutTheEditorsUnsavedGridFromEveryWayOut) {
  const TKonecSeZmenami &p = GetParam();
  // Every way out of the program, the window manager's close among them.
  const std::pair<const char *, std::function<void()>> cesty[] = {
      {"close()", [&] { okno->close(); }},
      {"the window manager", [&] { okno->windowHandle()->close(); }},
      {"Konec", [&] { akce("akceKonec")->trigger(); }},
      {"F10", [&] { klavesa(Qt::Key_F10); }},
      {"Ctrl+Q", [&] { klavesa(Qt::Key_Q, Qt::ControlModifier); }},
      {"F10 in the open editor", [&] { vEditoru(Qt::Key_F10, {}); }},
      {"Ctrl+Q in the open editor",
       [&] { vEditoru(Qt::Key_Q, Qt::ControlModifier); }},
  };
  // Shared by all the ways out and cleared before each, so each way must ask exactly once or not
  // at all.
  QStringList otazky;
  Zpravy::NakladejSeZmenami([&](const QString &otazka) {
    otazky << otazka;
    return p.odpoved;
  });
  // The data folder lasts through all the ways out, so each save takes the next free number: 3 for
  // the first way, 4 for the second, up to 9 for the seventh.
  int cislo = 3; // levels 1 and 2 are there
  for (const auto &[nazev, zavri] : cesty) {
    SCOPED_TRACE(nazev);
    // Each way gets a window and an editor of its own, as the one before may have been closed or
    // hold a painted grid.
    otevri();
    TEditorLevelu &editor = okno->Editor();
    if (p.kod) {
      // Picks the brick in the palette, then presses the middle of cell (1, 1); this makes a
      // change that is not saved.
      vyberCihlu(editor, p.kod);
      stiskniVEditoru(editor, QPoint(25, 12));
    }
    // Copied before leaving, to compare with the file that was saved or with the grid still kept
    // in the editor.
    const TMapa mrizka = editor.Mapa();
    otazky.clear();
    chyby.clear();
    zpravy.clear();

    zavri();

    EXPECT_EQ(otazky, p.zepta ? QStringList{QStringLiteral(
                                    "Mřížka má neuložené změny. Zahodit je?")}
                              : QStringList{});
    EXPECT_EQ(okno->isVisible(), !p.zavreno);
    EXPECT_TRUE(editor.isHidden());
    const QString soubor =
        data.cesta(QStringLiteral("maps/level_%1.map").arg(cislo));
    // Holds in both directions: after cancelling, discarding or a refused save there must be no
    // file under the next number.
    EXPECT_EQ(QFileInfo::exists(soubor), p.ulozeno);
    if (p.ulozeno) {
      const TVysledek<TMapa> ulozena = LevelSoubor::Cti(soubor);
      ASSERT_TRUE(ulozena) << TextChyby(ulozena);
      EXPECT_EQ(*ulozena, mrizka);
      EXPECT_EQ(zpravy.size(), 1) << "where it was saved";
      ++cislo;
    }
    // A cancelled or refused exit must keep the grid and still count it as unsaved, or the next
    // attempt to leave would lose it without asking.
    if (!p.zavreno) {
      EXPECT_EQ(editor.Mapa(), mrizka) << "the grid waits in the editor";
      EXPECT_TRUE(editor.NeulozeneZmeny());
    }
    // The save was wanted but the grid cannot be cleared. The message must be the one the level
    // store gives for the same grid, and the program stays open.
    if (p.odpoved == Zpravy::Naloz::Ulozit && !p.ulozeno) {
      const TVysledek<void> odmitnuti = TUlozisteLevelu::Odmitnuti(mrizka);
      ASSERT_FALSE(odmitnuti);
      EXPECT_EQ(chyby, QStringList{odmitnuti.chyba().text});
    } else {
      EXPECT_TRUE(chyby.isEmpty());
    }
    okno.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(
    , KonecProgramu,
    ::testing::Values(
        TKonecSeZmenami{"WithNothingUnsaved", 0, Zpravy::Naloz::Zrusit, false,
                        true, false},
        TKonecSeZmenami{"CancelKeepsTheProgramAndTheGrid", 1,
                        Zpravy::Naloz::Zrusit, true, false, false},
        TKonecSeZmenami{"DiscardQuits", 1, Zpravy::Naloz::Zahodit, true, true,
                        false},
        TKonecSeZmenami{"SaveWritesTheLevelThenQuits", 1, Zpravy::Naloz::Ulozit,
                        true, true, true},
        TKonecSeZmenami{"ASaveRefusedKeepsTheProgram",
                        Cihlobij::KodNeznicitelna, Zpravy::Naloz::Ulozit, true,
                        false, false}),
    [](const ::testing::TestParamInfo<TKonecSeZmenami> &info) {
      return info.param.nazev;
    });

TEST_F(HlavniOkno, AnEditorNeverBuiltIsNotBuiltToQuit) {
  // Never shown, so the building of dialogs that follows the first frame does not happen and no
  // editor exists.
  okno = std::make_unique<THlavniOkno>(data.slozka());
  int otazek = 0;
  Zpravy::NakladejSeZmenami([&](const QString &) {
    ++otazek;
    // An answer that would keep the program open; it must not even be asked for.
    return Zpravy::Naloz::Zrusit;
  });
  okno->close();
  EXPECT_EQ(otazek, 0);
  EXPECT_EQ(pocetDeti<TEditorLevelu>(*okno), 0);
}

// "Zkusit" refuses a grid that could never be cleared, as "Uloz level" does,
// and the game under the editor goes on untouched.
struct TNehratelnaMrizka {
  std::string nazev;
  // Paints the grid to be refused; the empty grid needs nothing done.
  std::function<void(TEditorLevelu &)> namaluj;
};

class ZkouskaOdmitnuta
    : public HlavniOkno,
      public ::testing::WithParamInterface<TNehratelnaMrizka> {};

TEST_P(ZkouskaOdmitnuta, CtrlTRefusesItWithTheMessageOfUlozLevel) {
  otevri();
  btn("btnPokracuj")->click();
  ASSERT_TRUE(bezi());
  TEditorLevelu &editor = okno->Editor();
  GetParam().namaluj(editor);
  bool otevrenPoZkousce = false;
  // Runs inside the editor's event loop, as Ctrl+E below does not return until the editor is
  // closed.
  QTimer::singleShot(0, [&] {
    editor.activateWindow();
    if (QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == &editor; }))
      QTest::keyClick(&editor, Qt::Key_T, Qt::ControlModifier);
    // Noted before the save and the closing below: a trial that was accepted would have hidden the
    // editor by now.
    otevrenPoZkousce = editor.isVisible();
    // Saves the same grid right after the trial, which puts the two refusals side by side in
    // chyby.
    editor.findChild<QPushButton *>(QStringLiteral("btnUloz"))->click();
    editor.reject();
  });
  klavesa(Qt::Key_E, Qt::ControlModifier);

  EXPECT_TRUE(otevrenPoZkousce);
  ASSERT_EQ(chyby.size(), 2) << "Ctrl+T, then Uloz level";
  EXPECT_EQ(chyby[0], chyby[1]);
  // Also compared with the store's own rule, so two equal but wrong messages would not pass.
  EXPECT_EQ(chyby[0].toStdString(),
            TextChyby(TUlozisteLevelu::Odmitnuti(editor.Mapa())));
  // The game begun before the editor opened must still be the one in play, on level 1 and with its
  // ball moving.
  EXPECT_FALSE(partie().zkouska());
  EXPECT_EQ(partie().level(), 1);
  EXPECT_EQ(partie().stav(), TStavHry::Bezi);
  EXPECT_TRUE(bezi());
  EXPECT_EQ(lbl("lblLevel")->text(), "1");
  EXPECT_FALSE(akce("akceZpetDoEditoru")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    , ZkouskaOdmitnuta,
    ::testing::Values(TNehratelnaMrizka{"EmptyGrid", [](TEditorLevelu &) {}},
                      TNehratelnaMrizka{"OnlyIndestructibleBricks",
                                        [](TEditorLevelu &editor) {
                                          vyberCihlu(editor,
                                                     Cihlobij::KodNeznicitelna);
                                          // (125, 62) lies in column 3, row 3: 125 / 50 is 2.5 and
                                          // 62 / 25 is just under 2.5.
                                          stiskniVEditoru(editor,
                                                          QPoint(125, 62));
                                        }}),
    [](const ::testing::TestParamInfo<TNehratelnaMrizka> &info) {
      return info.param.nazev;
    });

TEST_F(HlavniOkno,
       WithoutItsPicturesTheWindowOpensAndTheGameCommandsDoNothing) {
  data.smaz("images/micek.bmp");
  otevri();
  // One message for the missing picture, and none afterwards from the commands tried below.
  ASSERT_EQ(chyby.size(), 1);
  EXPECT_TRUE(chyby[0].contains("micek.bmp"));
  EXPECT_EQ(okno->Hra(), nullptr);

  btn("btnStart")->click();
  btn("btnPauza")->click();
  btn("btnPokracuj")->click();
  klavesa(Qt::Key_N, Qt::ControlModifier);
  klavesa(Qt::Key_P, Qt::ControlModifier);

  EXPECT_EQ(lbl("lblLevel")->text(), "");
  // Blank here, whereas a window that has its game shows 3 lives before the first one begins.
  EXPECT_EQ(lbl("lblZivoty")->text(), "");
  for (const QWidget *neni : std::initializer_list<const QWidget *>{
           btn("btnStart"), btn("btnPauza"), btn("btnPokracuj")})
    EXPECT_FALSE(neni->isEnabled()) << "a button that would do nothing";
  EXPECT_FALSE(akce("akceNovaHra")->isEnabled());
  EXPECT_FALSE(akce("akceHratLevel")->isEnabled());
  EXPECT_FALSE(akce("akcePauza")->isEnabled());
  // A grid can still be drawn, but there is no game to try it in.
  EXPECT_FALSE(okno->Editor()
                   .findChild<QAction *>(QStringLiteral("akceZkusit"))
                   ->isEnabled());
  EXPECT_TRUE(akce("akceEditor")->isEnabled());
  EXPECT_TRUE(akce("akceKonec")->isEnabled());
  EXPECT_EQ(zavriModalni([&] { klavesa(Qt::Key_F1); }), "O programu");
}

// A translation installed for one test, as start-up installs it; the
// window built after it shows its texts.
class TPreklad {
public:
  explicit TPreklad(Jazyk::TJazyk jazyk) {
    // A translation that fails to load is reported here, before the comparisons of texts that
    // would fail because of it.
    EXPECT_TRUE(Jazyk::Nacti(jazyk, Jazyk::SlozkaPrekladu()));
  }
  ~TPreklad() {
    // Relies on the translators being children of the application and takes out every one found
    // there. findChildren() returns a list of its own, so deleting in the loop does not disturb
    // it.
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
  // Not copyable, since the end of a copy would remove the translation while the first object's
  // scope still needs it.
  TPreklad(const TPreklad &) = delete;
  TPreklad &operator=(const TPreklad &) = delete;
};

// The window's texts in each language: the original ones as written, proper
// Czech, English.
TEST_F(HlavniOkno, ShowsItsTextsInEachLanguage) {
  const struct {
    Jazyk::TJazyk jazyk;
    const char *zivoty, *skore, *pokracuj, *hra, *pauza;
  } pripady[] = {
      {Jazyk::TJazyk::Puvodni, "Zivoty:", "Score: ", "Pokracuj", "&Hra",
       "&Pause"},
      {Jazyk::TJazyk::Cestina, "Životy:", "Skóre: ", "Pokračuj", "&Hra",
       "&Pauza"},
      {Jazyk::TJazyk::Anglictina, "Lives:", "Score: ", "Continue", "&Game",
       "&Pause"},
  };
  for (const auto &p : pripady) {
    // Installed before the window is built, since the texts are taken from it then, and removed at
    // the end of each round.
    const TPreklad preklad(p.jazyk);
    otevri();
    EXPECT_EQ(lbl("lblTextZivoty")->text(), QString::fromUtf8(p.zivoty));
    EXPECT_EQ(lbl("lblTextSkore")->text(), QString::fromUtf8(p.skore));
    EXPECT_EQ(btn("btnPokracuj")->text(), QString::fromUtf8(p.pokracuj));
    EXPECT_EQ(najdi<QMenu>("menuHra")->title(), QString::fromUtf8(p.hra));
    EXPECT_EQ(najdi<QAction>("akcePauza")->text(), QString::fromUtf8(p.pauza));
  }
}

// Why a record is unreadable, or does not replay to what it claims, is told
// in the window's language, as every text of the records' list is.
TEST_F(HlavniOkno, TheRecordsListSaysWhyARecordFailsInTheWindowsLanguage) {
  QTemporaryDir slozka;
  const TUlozisteZaznamu zaznamy(slozka.path());
  TZaznam podvrzeny = DlouhyZaznam(100, {10, 10}, {100, 20}, false);
  // A copy of the header as the game really ended, taken before the result is falsified; the
  // expected message needs the true score.
  const THlavickaZaznamu h = podvrzeny.hlavicka();
  // The record now claims 500 points more than its replay gives, while its other results stay
  // true.
  podvrzeny.setVysledek(h.konec, h.skore + 500, h.level, h.zivoty);
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(podvrzeny);
  ZapisSoubor(zaznamy.cesta(QStringLiteral("hra-19990101-000000.zaznam")),
              QByteArray(reinterpret_cast<const char *>(bajty.data()),
                         static_cast<qsizetype>(bajty.size())));
  ZapisSoubor(zaznamy.cesta(QStringLiteral("hra-19980101-000000.zaznam")),
              "nonsense");

  const TPreklad preklad(Jazyk::TJazyk::Anglictina);
  // Declared before the list that uses it, so it is destroyed after it.
  TOverovaniZaznamu overovani;
  TSeznamZaznamu seznam(nullptr);
  seznam.Napln(zaznamy, overovani);
  const auto *t = seznam.findChild<QTableWidget *>(QStringLiteral("tabulka"));
  ASSERT_EQ(t->rowCount(), 2);
  // The results arrive after Napln() has returned, so the test waits until both rows have their
  // reason. The names carry dates, and the newer record, from 1999, comes first.
  ASSERT_TRUE(Dokud([t] {
    return !t->item(0, 5)->toolTip().isEmpty() &&
           !t->item(1, 5)->toolTip().isEmpty();
  }));

  EXPECT_EQ(t->item(0, 5)->text(), "not verified");
  EXPECT_EQ(t->item(0, 5)->toolTip(),
            QStringLiteral("the score comes out as %1, the record claims %2")
                .arg(h.skore)
                .arg(h.skore + 500));
  EXPECT_EQ(t->item(1, 5)->text(), "unreadable");
  EXPECT_EQ(t->item(1, 5)->toolTip(),
            "it is not a game record (the mark at the start is missing)");
}

// Whatever font stands in for the window's, no text runs past the window's
// edge or under the field, the end of a game included.
TEST_F(HlavniOkno, EveryLabelAndButtonLiesInsideTheWindow) {
  // The widest values a game reaches: the last level there can be, a
  // five-digit score.
  data.zapisLevel(Cihlobij::NejvyssiCisloLevelu, Mapa({"1"}));
  // The original texts last: the end below is checked in them.
  for (Jazyk::TJazyk jazyk : {Jazyk::TJazyk::Cestina, Jazyk::TJazyk::Anglictina,
                              Jazyk::TJazyk::Puvodni}) {
    SCOPED_TRACE(static_cast<int>(jazyk));
    const TPreklad preklad(jazyk);
    otevri();
    QWidget *klient = okno->centralWidget();
    for (TKonecHry konec : {TKonecHry::GameOver, TKonecHry::Vyhra}) {
      // Starting at the highest level also keeps the question about a name away, as only a game
      // begun at level 1 is offered the table.
      hratLevel(QString::number(Cihlobij::NejvyssiCisloLevelu));
      btn("btnPokracuj")->click();
      // A score of five digits for the width, and no lives, so that one lost ball ends the game.
      hra().partieKUprave().PolozSkoreAZivoty(99999, 0);
      // Lost past the paddle, or the one brick broken from below.
      if (konec == TKonecHry::GameOver)
        hra().poleKUprave().PolozMicek(10, 588, 4, 4);
      else
        hra().poleKUprave().PolozMicek(10, 27, 4, -4);
      krok();
      // Both ways must really have ended the level, or the end-of-game label would not be among
      // the widgets measured.
      ASSERT_FALSE(partie().levelVeHre());
      EXPECT_EQ(lbl("lblLevel")->text(),
                QString::number(Cihlobij::NejvyssiCisloLevelu));
      for (const QWidget *w : klient->findChildren<QWidget *>()) {
        if (w == pole() || !w->isVisible())
          continue;
        // mapTo() turns a nested widget's place into the window's coordinates, so the buttons
        // inside the viewer's bar are measured against the same column, from 800 to 907.
        EXPECT_TRUE(QRect(800, 0, 107, 600)
                        .contains(QRect(w->mapTo(klient, QPoint()), w->size())))
            << w->metaObject()->className() << " '"
            << (qobject_cast<const QLabel *>(w)
                    ? qobject_cast<const QLabel *>(w)->text().toStdString()
                    : std::string())
            << "' at " << w->x() << "+" << w->width();
      }
    }
  }
  // The last round plays the original texts and ends in a win, so that is what the label shows
  // here.
  EXPECT_EQ(lbl("lblGameOver")->text(), QStringLiteral("Vítězství!"));
  EXPECT_NE(lbl("lblGameOver")->palette().color(QPalette::WindowText),
            QColor(Qt::red))
      << "a win is not shown as a loss";
}

// The viewer's bar keeps the window's font in every language, its longest
// caption on two lines rather than squeezed smaller.
TEST_F(HlavniOkno, TheViewersBarKeepsTheWindowsFontInEachLanguage) {
  for (Jazyk::TJazyk jazyk : {Jazyk::TJazyk::Puvodni, Jazyk::TJazyk::Cestina,
                              Jazyk::TJazyk::Anglictina}) {
    SCOPED_TRACE(static_cast<int>(jazyk));
    const TPreklad preklad(jazyk);
    otevri();
    const QString pismo = okno->font().toString();
    // Fonts are compared as text, which includes family and size, so a caption shrunk to fit would
    // differ.
    EXPECT_EQ(btn("btnStart")->font().toString(), pismo);
    for (const QPushButton *b :
         najdi<QWidget>("prehravac")->findChildren<QPushButton *>()) {
      SCOPED_TRACE(b->objectName().toStdString());
      EXPECT_EQ(b->font().toString(), pismo);
      // Measured with line breaks honoured, so a caption of two lines counts with the height of
      // both.
      const QRect text = b->fontMetrics().boundingRect(QRect(), 0, b->text());
      EXPECT_LE(text.width(), b->width());
      EXPECT_LE(text.height(), b->height());
    }
    EXPECT_TRUE(btn("btnUkoncitPrehravani")->text().contains(u'\n'));
  }
}

TEST_F(HlavniOkno, F11AndTheMenuCommandToggleFullScreen) {
  otevri();
  ASSERT_TRUE(akce("akceCelaObrazovka")->isCheckable());
  EXPECT_FALSE(okno->isFullScreen());
  for (const bool cela : {true, false}) {
    // Sent to the window itself, and the menu item's tick must follow along with the real state.
    QTest::keyClick(okno.get(), Qt::Key_F11);
    EXPECT_EQ(okno->isFullScreen(), cela) << "F11";
    EXPECT_EQ(akce("akceCelaObrazovka")->isChecked(), cela);
  }
  akce("akceCelaObrazovka")->trigger();
  EXPECT_TRUE(okno->isFullScreen()) << "the menu command";
  akce("akceCelaObrazovka")->trigger();
  EXPECT_FALSE(okno->isFullScreen());
}

// With a button held too: a drag is also a move.
TEST_F(HlavniOkno, PointerMovesOverTheFieldSteerThePaddle) {
  otevri();
  btn("btnPokracuj")->click();
  for (auto [x, drzena] : {std::pair{123, Qt::MouseButtons()},
                           std::pair{234, Qt::MouseButtons(Qt::LeftButton)}}) {
    // In a move the changed button is none; a drag shows only in the set of buttons held down.
    QMouseEvent pohyb(QEvent::MouseMove, QPointF(x, 500), QPointF(x, 500),
                      Qt::NoButton, drzena, Qt::NoModifier);
    QApplication::sendEvent(pole(), &pohyb);
    EXPECT_EQ(plosina(), x);
  }
}

// The table is read from the file before each look, as the player sees it.
TNejlepsiSkore tabulkaZeSouboru() {
  return SouborSkore::Nacti(Cesty::SouborNejlepsich()).tabulka;
}

TEST_F(HlavniOkno, AGoodScoreAtTheEndAsksForANameAndShowsItInTheTable) {
  // The first suggestion comes from this variable, so it is set to a known name.
  qputenv("USER", "hrac1");
  otevri();
  QStringList navrhy;
  std::optional<QString> odpoved = QStringLiteral(" Alena ");
  // Reads odpoved when the question comes, so changing the variable later changes the answer, and
  // nullopt cancels.
  Zpravy::Odpovidej([&](const QString &, const QString &navrh) {
    navrhy << navrh;
    return odpoved;
  });
  // What the table showed when it opened: the name in the selected row and that row's number, with
  // -1 for no selection.
  struct Ukazano {
    QString jmeno;
    int vybrany = -1;
  };
  std::vector<Ukazano> ukazano;
  const auto dohraj = [&](int skore) {
    btn("btnStart")->click();
    btn("btnPokracuj")->click();
    // Dies with the call: a cancelled entry shows no table to close.
    QTimer zavri;
    QObject::connect(&zavri, &QTimer::timeout, [&] {
      if (auto *tabulka = dynamic_cast<TTabulkaNejlepsich *>(
              QApplication::activeModalWidget())) {
        // Read before the table is closed. Without a selection the row is negative and there is no
        // item to ask for a name.
        const int radek =
            tabulka->findChild<QTableWidget *>(QStringLiteral("tabulka"))
                ->currentRow();
        ukazano.push_back(
            {radek < 0
                 ? QString()
                 : tabulka->findChild<QTableWidget *>(QStringLiteral("tabulka"))
                       ->item(radek, 1)
                       ->text(),
             radek});
        tabulka->close();
        zavri.stop();
      }
    });
    // Started before the game ends, since the table opens in its own event loop while
    // prohrajSeSkore() is still waiting.
    zavri.start(0);
    prohrajSeSkore(skore);
  };

  dohraj(140);
  ASSERT_EQ(ukazano.size(), 1u);
  EXPECT_EQ(ukazano[0].jmeno, "Alena");
  EXPECT_EQ(ukazano[0].vybrany, 0) << "the new line is picked out";
  dohraj(200);
  odpoved = std::nullopt;
  dohraj(60);

  // The blanks typed around the name are gone by the second suggestion, and the cancelled third
  // question changes nothing.
  EXPECT_EQ(navrhy, (QStringList{"hrac1", "Alena", "Alena"}))
      << "the login name first, then the name entered last";
  ASSERT_EQ(ukazano.size(), 2u) << "a cancelled entry shows nothing";
  // 200 beats the earlier 140, so the new line is again the first.
  EXPECT_EQ(ukazano[1].vybrany, 0);
  const TNejlepsiSkore tabulka = tabulkaZeSouboru();
  // Read back from the file: only the two confirmed games are there, the better one first, and the
  // 60 is not.
  ASSERT_EQ(tabulka.Zaznamy().size(), 2u) << "cancel keeps the table";
  EXPECT_EQ(tabulka.Zaznamy()[0].skore, 200);
  EXPECT_EQ(tabulka.Zaznamy()[1].jmeno, "Alena");
  EXPECT_EQ(tabulka.Zaznamy()[1].skore, 140);
  EXPECT_EQ(tabulka.Zaznamy()[1].level, 1);
  EXPECT_TRUE(chyby.isEmpty());
}

TEST_F(HlavniOkno, ATableFileThatCannotBeReadIsToldOnceAndKeptAside) {
  ASSERT_TRUE(QDir().mkpath(*Cesty::SlozkaHrace()));
  QFile soubor(Cesty::SouborNejlepsich());
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  // Not valid JSON, so the table cannot be read from it.
  soubor.write("{ broken");
  soubor.close();
  otevri();

  // The first look reports the damage and moves the file aside. The second finds no file to
  // complain about, so the message comes only once.
  EXPECT_EQ(zavriModalni([&] { akce("akceNejlepsi")->trigger(); }),
            QStringLiteral("Nejlepší skóre"));
  zavriModalni([&] { akce("akceNejlepsi")->trigger(); });

  ASSERT_EQ(chyby.size(), 1);
  EXPECT_TRUE(chyby[0].contains("poskozeny")) << chyby[0].toStdString();
  EXPECT_EQ(QDir(*Cesty::SlozkaHrace())
                .entryList({"nejlepsi.json.poskozeny-*"}, QDir::Files)
                .size(),
            1);
}

// The rows of the table `akce` shows, as "name score", the table closed.
QStringList ukazanaTabulka(const std::function<void()> &akce) {
  QStringList radky;
  QTimer zavri;
  QObject::connect(&zavri, &QTimer::timeout, [&] {
    if (auto *okno = dynamic_cast<TTabulkaNejlepsich *>(
            QApplication::activeModalWidget())) {
      // Column 1 holds the name and column 2 the score; the rows are taken before the table is
      // closed.
      for (int radek = 0;
           radek < okno->findChild<QTableWidget *>(QStringLiteral("tabulka"))
                       ->rowCount();
           ++radek)
        radky << okno->findChild<QTableWidget *>(QStringLiteral("tabulka"))
                         ->item(radek, 1)
                         ->text() +
                     " " +
                     okno->findChild<QTableWidget *>(QStringLiteral("tabulka"))
                         ->item(radek, 2)
                         ->text();
      okno->close();
      zavri.stop();
    }
  });
  zavri.start(0);
  // Returns only after the table has closed, with its rows already collected. No table and an
  // empty one both give an empty list.
  akce();
  return radky;
}

TEST_F(HlavniOkno, AFailedSaveIsToldOnceAndTheGamesStayInTheTableShown) {
  // The player's folder cannot be made: a file has its name.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(*Cesty::SlozkaHrace()).path()));
  QFile prekazka(*Cesty::SlozkaHrace());
  // Opening for writing creates a plain file under the folder's name, so the folder cannot be made
  // and nothing can be saved in it.
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  otevri();
  Zpravy::Odpovidej(
      [](const QString &, const QString &) { return QStringLiteral("Alena"); });
  const auto dohraj = [&](int skore) {
    return ukazanaTabulka([&] {
      btn("btnStart")->click();
      btn("btnPokracuj")->click();
      prohrajSeSkore(skore);
    });
  };

  EXPECT_EQ(dohraj(140), QStringList{"Alena 140"});
  // The first game could not be written, yet it is still listed beside the second: games that were
  // not saved stay in memory and are not lost when the table is read again.
  EXPECT_EQ(dohraj(200), (QStringList{"Alena 200", "Alena 140"}));
  EXPECT_EQ(ukazanaTabulka([&] { akce("akceNejlepsi")->trigger(); }),
            (QStringList{"Alena 200", "Alena 140"}));

  // Told once each: the table, and the records of the games.
  ASSERT_EQ(chyby.size(), 2) << chyby.join('\n').toStdString();
  EXPECT_EQ(
      chyby.filter(QStringLiteral("Nejlepší skóre nelze uložit: ")).size(), 1)
      << chyby.join('\n').toStdString();
  EXPECT_EQ(chyby.filter(QStringLiteral("Záznam hry nelze uložit: ")).size(), 1)
      << chyby.join('\n').toStdString();
  // The file in the way is still empty, so no save wrote into it.
  EXPECT_EQ(prekazka.size(), 0);
}

TEST_F(HlavniOkno, TheTableIsReadAgainWhenShownWithGamesOfAnotherCopy) {
  otevri();
  // The first look, at an empty table, makes sure that the second one cannot simply show what was
  // read before.
  EXPECT_EQ(ukazanaTabulka([&] { akce("akceNejlepsi")->trigger(); }),
            QStringList());

  // Another copy of the game saves a game meanwhile.
  TNejlepsiSkore jina;
  jina.Pridej({"Boris",
               300,
               4,
               QDateTime::currentDateTime(),
               Rychlosti::Nejrychlejsi,
               {}});
  ASSERT_TRUE(QDir().mkpath(*Cesty::SlozkaHrace()));
  QFile soubor(Cesty::SouborNejlepsich());
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  // Written straight to the file behind the running window, as another copy would do it.
  soubor.write(jina.DoJson());
  soubor.close();

  EXPECT_EQ(ukazanaTabulka([&] { akce("akceNejlepsi")->trigger(); }),
            QStringList{"Boris 300"});
  EXPECT_TRUE(chyby.isEmpty());
}

// The table calls each speed what the menu calls it; one no longer offered,
// from an older table, by its interval.
TEST_F(HlavniOkno, TheBestScoresNameEachSpeedAsTheMenuDoes) {
  otevri();
  TNejlepsiSkore tabulka;
  QStringList menu;
  // The scores fall by one for each speed, so the table, sorted by score, keeps the order of the
  // menu.
  int skore = 1000;
  for (QAction *volba : najdi<QActionGroup>("skupinaRychlosti")->actions()) {
    tabulka.Pridej({"Eva",
                    skore--,
                    1,
                    QDateTime::currentDateTime(),
                    Rychlosti::Vsechny.at(volba->data().toUInt()),
                    {}});
    // The ampersand only marks the menu's access key and is not part of the name.
    menu << volba->text().remove(QLatin1Char('&'));
  }
  // 7 ms is not among the speeds offered, and the lowest score puts it in the last row.
  tabulka.Pridej(
      {"Eva", 1, 1, QDateTime::currentDateTime(), TRychlost::Stala(7ms), {}});
  TTabulkaNejlepsich okno(nullptr);
  const TUlozisteZaznamu zaznamy{QString()};
  TOverovaniZaznamu overovani;
  okno.Napln(tabulka, std::nullopt, zaznamy, overovani);
  auto *t = okno.findChild<QTableWidget *>(QStringLiteral("tabulka"));
  QStringList rychlosti;
  for (int radek = 0; radek < t->rowCount(); ++radek)
    rychlosti << t->item(radek, 5)->text();
  EXPECT_EQ(rychlosti, menu + QStringList{"7 ms na krok"});
}

TEST_F(HlavniOkno, CtrlLStartsANewGameAtTheLevelChosenAndGoesOnFromIt) {
  data.zapisLevel(3, Mapa({"..3"}));
  otevri();
  QStringList nabidnute;
  btn("btnStart")->click();
  btn("btnPokracuj")->click();
  // Values unlike a fresh game's, so the 0 and 3 expected below prove that a new game was started.
  hra().partieKUprave().PolozSkoreAZivoty(300, 1);

  nabidnute << hratLevel(QStringLiteral("2"));

  EXPECT_EQ(lbl("lblLevel")->text(), "2");
  EXPECT_EQ(lbl("lblSkore")->text(), "0");
  EXPECT_EQ(lbl("lblZivoty")->text(), "3");
  EXPECT_FALSE(bezi());
  EXPECT_EQ(fokus(), btn("btnPokracuj"));
  EXPECT_EQ(pole()->grab().toImage().pixelColor(25, 12), QColor(Qt::darkGreen));
  // Level 2 cleared by its one brick's last hit, from below.
  btn("btnPokracuj")->click();
  // The ball is just under the brick, whose lower edge is at 25; one step of 4 up takes it from 27
  // to 23.
  hra().poleKUprave().PolozMicek(10, 27, 4, -4);
  krok();
  // The game goes on to the level after the chosen one, not back to level 2 or to level 1.
  EXPECT_EQ(lbl("lblLevel")->text(), "3");
  EXPECT_EQ(pole()->grab().toImage().pixelColor(125, 12), QColor(Qt::red));

  nabidnute << hratLevel(QStringLiteral("1"), Qt::Key_Escape);
  EXPECT_EQ(lbl("lblLevel")->text(), "3") << "Escape leaves the game be";
  // Gone while the list was open.
  nabidnute << hratLevel(QStringLiteral("1"), Qt::Key_Return, [&] {
    // Deleted after the list was filled, so the choice is still offered and fails only when the
    // level is loaded.
    data.smaz(QStringLiteral("maps/level_1.map"));
  });
  EXPECT_EQ(chyby, QStringList{"Level 1 neexistuje."});
  EXPECT_EQ(lbl("lblLevel")->text(), "3") << "the game goes on as it was";
  // Read from the three openings: first the game was on level 1, then twice on level 3, the last
  // time because Escape had changed nothing.
  EXPECT_EQ(nabidnute, (QStringList{"Level 1 (dodaný)", "Level 3 (dodaný)",
                                    "Level 3 (dodaný)"}))
      << "the level on the field is offered";
}

TEST_F(HlavniOkno, AGameNotBegunAtLevelOneIsNotOfferedTheTable) {
  otevri();
  int dotazu = 0;
  Zpravy::Odpovidej([&](const QString &, const QString &) {
    ++dotazu;
    return QStringLiteral("Alena");
  });
  const auto prohraj = [&] {
    btn("btnPokracuj")->click();
    // 500 points would make an empty table, so only the level the game began at can keep the
    // question away. zavriModalni() closes the table where one does open.
    zavriModalni([&] { prohrajSeSkore(500); });
  };

  hratLevel(QStringLiteral("2"));
  prohraj();
  EXPECT_EQ(dotazu, 0);
  // The same score from level 1 does bring the question, which shows that the zero above was not
  // just a question that never works.
  akce("akceNovaHra")->trigger();
  prohraj();
  EXPECT_EQ(dotazu, 1) << "a game from level 1 is";
}

// A level that cannot be read ends the game where the player got to: the
// score played for is offered the table as any game's end is.
TEST_F(HlavniOkno, AGameALevelFileCutShortAsksForTheNameOfAGoodScore) {
  data.zapisLevel(1, Mapa({"1"}));
  ZapisSoubor(data.cesta(QStringLiteral("maps/level_2.map")),
              QByteArray(100, '\0'));
  otevri();
  int dotazu = 0;
  Zpravy::Odpovidej([&](const QString &, const QString &) {
    ++dotazu;
    return QStringLiteral("Alena");
  });
  btn("btnStart")->click();
  btn("btnPokracuj")->click();
  hra().partieKUprave().PolozSkoreAZivoty(500, 3);
  // With bricks 25 high this is y = 27, so one step of 4 up hits the only brick and clears level
  // 1; level 2 is then loaded and found too short.
  hra().poleKUprave().PolozMicek(10, Cihlobij::VyskaCihly + 2, 4, -4);

  const QString titulek = zavriModalni([&] {
    krok();
    // Waited for inside zavriModalni(), because its timer has to be alive when the table opens
    // after the name is given.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dotazu > 0; }));
  });

  EXPECT_EQ(partie().stav(), TStavHry::Konec);
  ASSERT_EQ(chyby.size(), 1) << "the level that could not be read";
  EXPECT_TRUE(chyby[0].contains(QStringLiteral("level_2.map")))
      << chyby[0].toStdString();
  EXPECT_EQ(dotazu, 1);
  EXPECT_EQ(titulek, QStringLiteral("Nejlepší skóre"));
  const TNejlepsiSkore tabulka = tabulkaZeSouboru();
  ASSERT_EQ(tabulka.Zaznamy().size(), 1u);
  EXPECT_EQ(tabulka.Zaznamy()[0].jmeno, "Alena");
  // The 500 set above and 20 for the brick that was broken: points won up to the unreadable level
  // count.
  EXPECT_EQ(tabulka.Zaznamy()[0].skore, 520);
}

// The grid tried in the editor is played as one level; whichever way that
// game ends, the editor comes back with the grid as it was.
struct TNavrat {
  std::string nazev;
  // Given the game and one step of it; none: Escape in the main window.
  std::function<void(THra &, const std::function<void()> &krok)> ukonci;
};

class NavratDoEditoru : public HlavniOkno,
                        public ::testing::WithParamInterface<TNavrat> {};

TEST_P(NavratDoEditoru, AfterAPracticeGameOfTheGridTried) {
  otevri();
  int dotazu = 0;
  Zpravy::Odpovidej([&](const QString &, const QString &) {
    ++dotazu;
    return QStringLiteral("Alena");
  });
  TEditorLevelu &editor = okno->Editor();
  // Paints a brick that can be cleared and one that cannot, then presses Ctrl+T, all within the
  // editor's event loop. If the editor never becomes active it is closed, so that Ctrl+E below can
  // return.
  QTimer::singleShot(0, [&] {
    vyberCihlu(editor, 1);
    stiskniVEditoru(editor, QPoint(25, 12));
    vyberCihlu(editor, Cihlobij::KodNeznicitelna);
    stiskniVEditoru(editor, QPoint(125, 62));
    editor.activateWindow();
    if (QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == &editor; }))
      QTest::keyClick(&editor, Qt::Key_T, Qt::ControlModifier);
    else
      editor.reject();
  });
  klavesa(Qt::Key_E, Qt::ControlModifier);
  // The grid as it was tried, to compare with what the editor shows when it comes back.
  const TMapa mrizka = editor.Mapa();

  ASSERT_TRUE(editor.isHidden());
  // If the trial did not start, there is nothing to return from, so the test stops here.
  ASSERT_TRUE(partie().zkouska());
  EXPECT_EQ(lbl("lblLevel")->text(), QStringLiteral("–")) << "not level 0";
  EXPECT_EQ(pole()->nadpis(), QStringLiteral("Zkouška"));
  const QImage snimek = pole()->grab().toImage();
  EXPECT_EQ(snimek.pixelColor(25, 12), QColor(Qt::blue));
  EXPECT_EQ(snimek.pixelColor(125, 62), QColor(Qt::white));
  EXPECT_EQ(snimek.pixelColor(75, 12), QColor(Qt::black));
  EXPECT_EQ(snimek.pixelColor(400, 545), QColor(Qt::white)) << "the ball";
  EXPECT_EQ(snimek.pixelColor(400, 560), QColor(Qt::gray)) << "the paddle";
  EXPECT_EQ(fokus(), btn("btnPokracuj"));
  btn("btnPokracuj")->click();
  ASSERT_TRUE(bezi());
  // A score that would bring the question about a name after an ordinary game, so the zero below
  // means something.
  hra().partieKUprave().PolozSkoreAZivoty(500, 3);

  TMapa poNavratu{};
  // The editor may open only after the last step or key has returned, so a waiting helper is
  // needed here.
  QWidget *modalni = cekejNaModalni(
      [&] {
        if (GetParam().ukonci)
          return GetParam().ukonci(hra(), [&] { krok(); });
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        klavesa(Qt::Key_Escape);
      },
      [&] { poNavratu = editor.Mapa(); });

  // The same editor comes back, not a new one, and its grid is read while it is still open.
  EXPECT_EQ(modalni, &editor);
  EXPECT_EQ(poNavratu, mrizka);
  EXPECT_FALSE(bezi());
  EXPECT_EQ(dotazu, 0) << "a practice game does not enter the table";
  EXPECT_TRUE(zpravy.isEmpty());
  EXPECT_TRUE(chyby.isEmpty());
  EXPECT_FALSE(akce("akceZpetDoEditoru")->isEnabled());
  EXPECT_EQ(lbl("lblLevel")->text(), QStringLiteral("–"));
}

INSTANTIATE_TEST_SUITE_P(
    , NavratDoEditoru,
    ::testing::Values(TNavrat{"WhenTheGridIsCleared",
                              [](THra &hra, const auto &krok) {
                                // The ball rises from 30 to 26 to 22 and so reaches the brick's
                                // lower edge at 25 on the second step. The loop stops as soon as
                                // the game does, and 5 steps are only a limit. The brick that
                                // cannot be broken stays and does not prevent the end.
                                hra.poleKUprave().PolozMicek(20, 30, 4, -4);
                                for (int i = 0; i < 5 && hra.partie().bezi();
                                     ++i)
                                  krok();
                              }},
                      TNavrat{"WhenTheLastBallIsLost",
                              [](THra &hra, const auto &krok) {
                                // Takes back the 3 lives the test has just set, so one lost ball
                                // ends the game.
                                hra.partieKUprave().PolozSkoreAZivoty(500, 0);
                                hra.poleKUprave().PolozMicek(10, 588, 4, 4);
                                krok();
                              }},
                      TNavrat{"WhenEscapeIsPressed", {}}),
    [](const ::testing::TestParamInfo<TNavrat> &info) {
      return info.param.nazev;
    });

} // namespace
