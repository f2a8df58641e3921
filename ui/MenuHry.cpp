// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MenuHry.h"

#include "game/NazvyVoleb.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <array>

namespace {

// Named as its member, for whoever looks for it.
template <class T> T *pojmenuj(T *objekt, const char *jmeno) {
  // The name is read as Latin-1, so it has to stay plain ASCII to be found again under the same
  // spelling.
  objekt->setObjectName(QLatin1String(jmeno));
  return objekt;
}

// A command at the end of the menu, done for as long as the window lives.
QAction *prikaz(QMenu *menu, const char *jmeno, const QString &text,
                QMainWindow &okno, const std::function<void()> &udelej) {
  // The menu makes and owns the action, which goes below whatever was added before it. The window
  // is the connection's context, so the connection ends with the window, and the connection keeps
  // its own copy of `udelej`; the caller's may go.
  QAction *akce = pojmenuj(menu->addAction(text), jmeno);
  QObject::connect(akce, &QAction::triggered, &okno, udelej);
  return akce;
}

// Escape, for the window as a whole; off until the state offers it.
QAction *escape(QMainWindow &okno, const char *jmeno,
                const std::function<void()> &udelej) {
  auto *akce = pojmenuj(new QAction(&okno), jmeno);
  akce->setShortcut(QKeySequence(Qt::Key_Escape));
  // A disabled action does not answer its shortcut, so Escape stays free for others until `ukaz`
  // turns this action on.
  akce->setEnabled(false);
  QObject::connect(akce, &QAction::triggered, &okno, udelej);
  // The action is in no menu, so its shortcut works only because the window itself holds it.
  okno.addAction(akce);
  return akce;
}

} // namespace

// The order of the calls here is the order the player sees in the menu, so a command moved in the
// code moves on the screen too. The commands are copied into the connections; `prikazy` need not
// outlive the constructor.
TMenuHry::TMenuHry(QMainWindow &okno, const TPrikazy &prikazy) {
  menuHra = pojmenuj(okno.menuBar()->addMenu(
                         QCoreApplication::translate("THlavniOkno", "&Hra")),
                     "menuHra");
  akceNovaHra = prikaz(menuHra, "akceNovaHra",
                       QCoreApplication::translate("THlavniOkno", "&Nová hra"),
                       okno, prikazy.novaHra);
  akceNovaHra->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  akceHratLevel =
      prikaz(menuHra, "akceHratLevel",
             QCoreApplication::translate("THlavniOkno", "Hrát &level…"), okno,
             prikazy.hratLevel);
  akceHratLevel->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  akceEditor = prikaz(menuHra, "akceEditor",
                      QCoreApplication::translate("THlavniOkno", "&Editor"),
                      okno, prikazy.editor);
  akceEditor->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  akcePauza = prikaz(menuHra, "akcePauza",
                     QCoreApplication::translate("THlavniOkno", "&Pause"), okno,
                     prikazy.pauza);
  // P alone too, for a hand on the arrows; held down it toggles only once.
  akcePauza->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl+P")), QKeySequence(Qt::Key_P)});
  akcePauza->setAutoRepeat(false);
  // Called at this point because the submenu is added at the end of the menu as it stands: after
  // the pause, before the best scores. It needs `menuHra` to be set already.
  vytvorRychlosti(okno, prikazy.rychlost);
  akceNejlepsi =
      prikaz(menuHra, "akceNejlepsi",
             QCoreApplication::translate("THlavniOkno", "Nejlepší &skóre"),
             okno, prikazy.nejlepsi);
  akceNejlepsi->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
  akceZaznamy = prikaz(menuHra, "akceZaznamy",
                       QCoreApplication::translate("THlavniOkno", "&Záznamy…"),
                       okno, prikazy.zaznamy);
  akceCelaObrazovka = pojmenuj(menuHra->addAction(QCoreApplication::translate(
                                   "THlavniOkno", "Celá obrazovka")),
                               "akceCelaObrazovka");
  akceCelaObrazovka->setCheckable(true);
  akceCelaObrazovka->setShortcut(QKeySequence(Qt::Key_F11));
  // Follows `toggled`, so the window changes with the check mark however that was set. Only the
  // full-screen bit is added or taken away; a maximized window keeps its other bits and is
  // maximized again on leaving.
  QObject::connect(
      akceCelaObrazovka, &QAction::toggled, &okno, [&okno](bool cela) {
        okno.setWindowState(cela ? okno.windowState() | Qt::WindowFullScreen
                                 : okno.windowState() & ~Qt::WindowFullScreen);
      });
  akceKonec = prikaz(menuHra, "akceKonec",
                     QCoreApplication::translate("THlavniOkno", "Konec"), okno,
                     prikazy.konec);
  // F10 first, as the menu shows it; Ctrl+Q as on the rest of the desktop.
  akceKonec->setShortcuts(
      {QKeySequence(Qt::Key_F10), QKeySequence(QStringLiteral("Ctrl+Q"))});
  menuNapoveda = pojmenuj(okno.menuBar()->addMenu(QCoreApplication::translate(
                              "THlavniOkno", "Nápo&věda")),
                          "menuNapoveda");
  akceOProgramu =
      prikaz(menuNapoveda, "akceOProgramu",
             QCoreApplication::translate("THlavniOkno", "O programu"), okno,
             prikazy.oProgramu);
  akceOProgramu->setShortcut(QKeySequence(Qt::Key_F1));
  // Both actions answer Escape, and Qt runs neither when two enabled actions share a key. The
  // state given to `ukaz` must therefore offer at most one of them at a time.
  akceZpetDoEditoru = escape(okno, "akceZpetDoEditoru", prikazy.zpetDoEditoru);
  akceUkoncitPrehravani =
      escape(okno, "akceUkoncitPrehravani", prikazy.ukoncitPrehravani);
}

// Takes `zvol` by value and moves it into the one connection that serves all the speeds.
void TMenuHry::vytvorRychlosti(QMainWindow &okno,
                               std::function<void(TRychlost)> zvol) {
  menuRychlost = pojmenuj(menuHra->addMenu(QCoreApplication::translate(
                              "THlavniOkno", "&Rychlost míčku")),
                          "menuRychlost");
  skupinaRychlosti = pojmenuj(new QActionGroup(&okno), "skupinaRychlosti");
  // Name i belongs to speed i of `Rychlosti::Vsechny`, so the two lists must keep the same order.
  // More names than speeds would not compile, but a speed added without a name would get a null
  // one here.
  static constexpr std::array<const char *, Rychlosti::Vsechny.size()> Jmena{
      "akceRychlostPomala", "akceRychlostBezna", "akceRychlostRychla",
      "akceRychlostNejrychlejsi", "akceRychlostZrychlujici"};
  for (std::size_t i = 0; i < Rychlosti::Vsechny.size(); ++i) {
    QAction *akce = pojmenuj(
        menuRychlost->addAction(NazevRychlostiVMenu(Rychlosti::Vsechny[i])),
        Jmena[i]);
    akce->setCheckable(true);
    // The place, not the speed itself, is stored: the third action carries 2, and choosing it
    // passes `Vsechny.at(2)` to `zvol`.
    akce->setData(static_cast<int>(i));
    // The group is exclusive by default, so checking one speed unchecks the one before.
    skupinaRychlosti->addAction(akce);
  }
  QObject::connect(skupinaRychlosti, &QActionGroup::triggered, &okno,
                   [zvol = std::move(zvol)](QAction *volba) {
                     zvol(Rychlosti::Vsechny.at(volba->data().toUInt()));
                   });
}

void TMenuHry::setRychlost(TRychlost rychlost) {
  // The group lists its actions in the order they were added, that of `Vsechny`, so a speed's
  // place is also its action's. A negative place falls back to the first speed. `setChecked` does
  // not emit `triggered`, so `zvol` is not called from here.
  skupinaRychlosti->actions()
      .at(std::max(0, Rychlosti::Poradi(rychlost)))
      ->setChecked(true);
}

void TMenuHry::ukaz(const TStavOvladani &ovladani) {
  // Only these three follow the state; the other commands stay as they were built or as `bezHry`
  // left them.
  akcePauza->setEnabled(ovladani.prepniPauzu);
  akceZpetDoEditoru->setEnabled(ovladani.zpetDoEditoru);
  akceUkoncitPrehravani->setEnabled(ovladani.prehravac);
}

void TMenuHry::bezHry() {
  // Nothing in this class enables the first two or the records again. The pause is different: a
  // later `ukaz` sets it anew from its flag.
  for (QAction *akce : {akceNovaHra, akceHratLevel, akcePauza, akceZaznamy})
    akce->setEnabled(false);
}
