// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/KonecHry.h"
#include "rules/OvladaniPlosiny.h"
#include "rules/Partie.h"
#include "rules/Rychlost.h"
#include "rules/Udalost.h"

#include <QString>
#include <Qt>

#include <optional>

class TPrehravac;

// Text over the field saying where the game stands and what to press: a
// heading and a hint below it. Empty while the ball runs.
struct TZpravaNaPoli {
  QString nadpis;
  QString rada;

  bool prazdna() const { return nadpis.isEmpty() && rada.isEmpty(); }
  bool operator==(const TZpravaNaPoli &) const = default;
};

// What the window shows of a game beyond its numbers: the text over the
// field, how the game ended, whether ball and paddle are on the field, and
// what a game played to its end calls for. It follows the events as they
// come and the game's state after them.
class TZobrazeniHry {
public:
  // What a change asks of the window once, beyond showing it.
  struct TReakce {
    // A game was played to its end, lost or won, or cut short by a level
    // that could not be played: its score may enter the player's table. Not
    // a game the player left.
    bool dohrano = false;
    // Every level cleared: the congratulation, with the score.
    std::optional<QString> gratulace;
  };

  // The spare balls the window shows: the last ball lost leaves none, not
  // minus one.
  static int Zivoty(const TPartie &partie) {
    return partie.zivoty() < 0 ? 0 : partie.zivoty();
  }

  // The level and the score as the window's column shows them: blank before
  // any game, as at the start; a dash for the level of a practice grid,
  // which has no number.
  static QString Level(const TPartie &partie);
  static QString Skore(const TPartie &partie);

  // The two choices a newcomer's first game turns on, as the first screen
  // and the end of a game name them: the ball's speed and the paddle's
  // control.
  void setVolby(TRychlost rychlost, TOvladaniPlosiny ovladani) {
    rychlost_ = rychlost;
    ovladani_ = ovladani;
  }

  // The pointer over the field: hidden while the paddle centres on it, a
  // cross while the paddle's left edge follows it, so the player sees where
  // it steers from and why it does not over the paddle or the ball.
  static Qt::CursorShape Kurzor(const TPartie &partie, bool prehrava,
                                TOvladaniPlosiny ovladani);

  void udalosti(const TUdalosti &udalosti);
  // The game as it stands after the events told since the last call.
  TReakce obnov(const TPartie &partie);

  const TZpravaNaPoli &naPoli() const { return naPoli_; }
  // The text over the field while the record `prehravac` plays is shown.
  TZpravaNaPoli naPoliPrehravani(const TPrehravac &prehravac) const;
  TKonecHry konec() const { return konec_; }
  // Hidden until the first level is laid out.
  bool micekAPlosina() const { return micekAPlosina_; }

private:
  bool bylo(TDruhUdalosti druh) const;
  TZpravaNaPoli uvod() const;
  QString volby() const;

  unsigned druhy_ = 0; // the kinds of event told since the last obnov
  TStavHry stav_ = TStavHry::ZadnaHra;
  TZpravaNaPoli naPoli_;
  TRychlost rychlost_ = Rychlosti::Vychozi;
  TOvladaniPlosiny ovladani_ = TOvladaniPlosiny::Klasicke;
  TKonecHry konec_ = TKonecHry::Rozehrana;
  bool micekAPlosina_ = false;
};
