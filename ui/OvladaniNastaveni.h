// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/Chyba.h"
#include "ui/DialogNastaveni.h"
#include "ui/Odlozene.h"

#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class TDrzeniUkazatele;
class THra;
class TNastaveni;
class TPauzaPriOdchodu;
class TPohledPole;

// "Nastavení…" in the game's menu: the settings dialog, and what its choices
// do in the window. The speed is the menu's own choice, shown and chosen in
// the dialog too; the paddle control, holding the pointer and halting on
// leaving are set here. R and O step through the speeds and the paddle
// controls where the first screen names them. Everything chosen is kept in
// the player's settings.
class TOvladaniNastaveni : public QObject {
public:
  // Puts the command into `menu` before `pred`. The speeds are the menu's
  // actions in `rychlosti`; without a game (null) only they apply. A save
  // that fails is told to `ohlas`, a new paddle control to `poZmeneOvladani`.
  TOvladaniNastaveni(QWidget &okno, QMenu *menu, QAction *pred,
                     QActionGroup *rychlosti, TNastaveni &nastaveni, THra *hra,
                     TPohledPole &pole,
                     std::function<void(const TVysledek<void> &)> ohlas,
                     std::function<void()> poZmeneOvladani);
  ~TOvladaniNastaveni() override;

  // The dialog, built now if not yet.
  TDialogNastaveni &Dialog() const { return *dialog_.get(); }
  // After every change of the game.
  void zmena();
  // Whether R and O work now.
  void setVolbyHry(bool povolit);

private:
  void otevri();
  TDialogNastaveni::TVolby ulozene() const;
  void pouzij(const TDialogNastaveni::TVolby &volby);
  void dalsiRychlost();
  void prepniOvladani();

  QActionGroup *rychlosti_;
  TNastaveni &nastaveni_;
  THra *hra_;
  std::function<void(const TVysledek<void> &)> ohlas_;
  std::function<void()> poZmeneOvladani_;
  QAction *akceNastaveni;
  QAction *akceDalsiRychlost;
  QAction *akcePrepnoutOvladani;
  TOdlozene<TDialogNastaveni> dialog_;
  std::unique_ptr<TDrzeniUkazatele> drzeni_;
  std::unique_ptr<TPauzaPriOdchodu> pauza_;
};
