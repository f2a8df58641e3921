// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Rychlost.h"
#include "rules/StavOvladani.h"

#include <functional>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// The main window's menu, and the keys it answers that the menu does not
// show: the game's commands, the ball's speed, full screen, and Escape, which
// leaves a practice game or a record watched. What a command does is the
// window's; which commands are offered follows the window's one table of
// states. Its menus and actions carry their member's name as object name.
class TMenuHry {
public:
  // What the commands do.
  struct TPrikazy {
    std::function<void()> novaHra;
    std::function<void()> hratLevel;
    std::function<void()> editor;
    std::function<void()> pauza;
    std::function<void(TRychlost)> rychlost;
    std::function<void()> nejlepsi;
    std::function<void()> zaznamy;
    std::function<void()> konec;
    std::function<void()> oProgramu;
    std::function<void()> zpetDoEditoru;
    std::function<void()> ukoncitPrehravani;
  };

  TMenuHry(QMainWindow &okno, const TPrikazy &prikazy);

  // The game's menu, for the commands others put into it: the sound's go
  // before the best scores, the settings before the way out.
  QMenu *hra() const { return menuHra; }
  QAction *nejlepsi() const { return akceNejlepsi; }
  QAction *konec() const { return akceKonec; }
  // The speeds, each action's data its place among Rychlosti::Vsechny.
  QActionGroup *rychlosti() const { return skupinaRychlosti; }

  // Shows the speed chosen, without choosing it again.
  void setRychlost(TRychlost rychlost);
  void ukaz(const TStavOvladani &ovladani);
  // Nothing to play: only the commands that still work are offered.
  void bezHry();

private:
  void vytvorRychlosti(QMainWindow &okno, std::function<void(TRychlost)> zvol);

  QMenu *menuHra;
  QAction *akceNovaHra;
  QAction *akceHratLevel;
  QAction *akceEditor;
  QAction *akcePauza;
  // The ball's speed: one of four, or the one that picks up during a level.
  QMenu *menuRychlost;
  QActionGroup *skupinaRychlosti;
  QAction *akceNejlepsi;
  QAction *akceZaznamy;
  // F11: the window fills the screen, or leaves it.
  QAction *akceCelaObrazovka;
  QAction *akceKonec;
  QMenu *menuNapoveda;
  QAction *akceOProgramu;
  // Escape: leave a practice game for the editor; enabled only during one.
  QAction *akceZpetDoEditoru;
  // Escape: back to the game played; enabled only while a record is watched.
  QAction *akceUkoncitPrehravani;
};
