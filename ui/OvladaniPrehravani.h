// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/StavOvladani.h"
#include "ui/RozvrzeniOkna.h"

#include <QWidget>

class QButtonGroup;
class QPushButton;
class TPrehravac;

// The viewer's bar in the main window's column while a record is watched:
// halt or go on, 1, 2, 4 or 8 steps of the record a step, straight to the
// next level or to the end, and back to the game played. Its captions keep
// the window's font. It steers the game itself; what it offers follows the
// window's one table of states. Its controls carry their member's name as
// object name.
class TOvladaniPrehravani : public QWidget {
public:
  TOvladaniPrehravani(TPrehravac &prehravac, QWidget *rodic);

  // Offers what the state offers; shows the bar only while a record is
  // watched.
  void ukaz(const TStavOvladani &ovladani);
  // The toggle or the way out, for the focus.
  QPushButton *tlacitko(TTlacitkoHry tlacitko) const;

private:
  QPushButton *pridej(const char *jmeno, const QString &text, int radek,
                      int sloupec = 0, int sloupcu = 2,
                      int vyska = RozvrzeniOkna.vyskaTlacitka);
  void napis(QPushButton *tlacitko, const QString &text) const;

  TPrehravac &prehravac_;
  QPushButton *btnPrepniPrehravani;
  QButtonGroup *skupinaNasobku;
  QPushButton *btnDalsiLevel;
  QPushButton *btnNaKonec;
  QPushButton *btnUkoncitPrehravani;
};
