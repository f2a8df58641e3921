// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/ZobrazeniHry.h"
#include "rules/StavOvladani.h"

class QLabel;
class QPushButton;
class TOvladaniPrehravani;
class TPoleSeSloupcem;
class TPrehravac;

// The column beside the field: the level, the score and the lives, how a
// game ended, and the three play buttons, or the viewer's bar in their place
// while a record is watched. A text too wide for the narrow column is shown
// smaller. What the buttons do is the window's. Its controls carry their
// member's name as object name.
class TSloupecHry {
public:
  // Builds the column's labels and buttons in `klient`, at their designed
  // places.
  explicit TSloupecHry(TPoleSeSloupcem *klient);

  // The viewer's bar, made with the game it steers.
  void pridejPrehravac(TPrehravac &hra);
  // The level, the score and the spare balls as the game now stands.
  void ukazHodnoty(const TPartie &partie);
  void ukazKonec(TKonecHry konec);
  // Offers, shows and focuses what the state calls for.
  void ukaz(const TStavOvladani &ovladani);
  // Nothing to play: no button works.
  void bezHry();
  QPushButton *tlacitko(TTlacitkoHry tlacitko) const;

private:
  void napisHodnotu(QLabel *label, const QString &text);
  void vejdiSe(QLabel *label, int nejvetsi) const;
  void napisKonec(TKonecHry konec);

  TPoleSeSloupcem *klient_;
  // Each beside its caption.
  QLabel *lblLevel;
  QLabel *lblSkore;
  QLabel *lblZivoty;
  QLabel *lblGameOver;
  QPushButton *btnStart;
  QPushButton *btnPauza;
  QPushButton *btnPokracuj;
  // Made with the game it steers.
  TOvladaniPrehravani *prehravac = nullptr;
};
