// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/ZdrojLeveluHry.h"
#include "player/PrehranyZaznam.h"
#include "player/Zaznam.h"
#include "rules/OvladaniPlosiny.h"
#include "rules/Partie.h"
#include "rules/Rychlost.h"
#include "rules/StavOvladani.h"
#include "rules/Tempo.h"
#include "storage/ObrazkyHry.h"

#include <QString>
#include <QTimer>

#include <memory>

class TPosluchacHry;
class TUlozisteLevelu;

// The game played in the window: one game by the rules, its levels from the
// store, its pictures, and the timer that steps the ball in play. It
// passes the player's commands on and tells its listener what happened;
// it touches no widget.
class THra {
public:
  // Levels from `levely`, pictures from its data folder. Nullptr, with the
  // reason, when the paddle or ball picture cannot be used.
  static std::unique_ptr<THra> Vytvor(TPosluchacHry &posluchac,
                                      const TUlozisteLevelu &levely,
                                      QString &chyba);
  // Over the ball and paddle pictures read already.
  THra(TPosluchacHry &posluchac, const TUlozisteLevelu &levely,
       TObrazkyHry obrazky);
  THra(const THra &) = delete;
  THra &operator=(const THra &) = delete;

  // A new game from the given level on, going on to the levels after it.
  void NovaHra(int odLevelu = 1);
  // A practice game of one grid held in memory; clearing it is a win.
  void ZkusMapu(const TMapa &mapa);
  // Sets the ball going, first starting a game if none was begun.
  void Rozjed();
  void Pozastav();
  // Halts a running ball or sets a halted one going.
  void PrepniPauzu();
  // The player leaves the game before its end: neither lost nor won.
  void Prerus();
  // A pointer move at a field point, steering the paddle as chosen.
  void PohybMysi(int x, int y);
  void setOvladani(TOvladaniPlosiny ovladani) { ovladani_ = ovladani; }
  TOvladaniPlosiny ovladani() const { return ovladani_; }
  // An arrow held (-1 left, 1 right) or let go.
  void DrzKlavesu(int smer, bool drzi);

  // A tick of the timer: the steps the pace says are due, until the ball
  // stops. The steps taken.
  int Tik();

  // The ball's speed, as chosen.
  void setRychlost(TRychlost rychlost);
  TRychlost rychlost() const { return rychlost_; }
  // The interval the next step is due after.
  TRychlost::Interval IntervalKroku() const { return tempo_.interval(); }
  // The clock the pace is counted on; tests move it by hand.
  void setHodiny(TTempo::Hodiny hodiny) { tempo_.setHodiny(std::move(hodiny)); }
  // The timer runs exactly while the ball is in play.
  bool casovacBezi() const { return casovac_.isActive(); }
  // Its ticks, for whatever follows the game tick by tick.
  const QTimer &casovac() const { return casovac_; }
  // Steps taken since the game object was made.
  long kroku() const { return kroku_; }

  const TPartie &partie() const { return partie_; }
  // The record of the game played since NovaHra, kept after its end until
  // the next one; nothing before the first, and for a practice game.
  const TZaznam *zaznam() const { return zaznam_ ? &*zaznam_ : nullptr; }
  // Counts the games recorded: a new number, a new record.
  long poradiZaznamu() const { return poradiZaznamu_; }
  void setJmenoDoZaznamu(const std::string &jmeno);

  // A game left going on, played on from its record, replayed to its last
  // step beforehand: it stands exactly as it did, halted, and its record goes
  // on. Refused (TDruhChyby::Nevhodny), with the reason, when the record does
  // not replay to a game going on, or was played with a ball or paddle of
  // other sizes. The record is taken only when the game goes on.
  TVysledek<void> PokracujZeZaznamu(TPrehranyZaznam &prehrany);

  const TObrazkyHry &obrazky() const { return obrazky_; }
  // The file the current level was read from; empty in a practice game.
  const QString &souborLevelu() const { return levely_.soubor(); }

  // For tests and replays that start from a given position.
  TPole &poleKUprave() { return partie_.poleKUprave(); }
  TPartie &partieKUprave() { return partie_; }

private:
  // After every command: the events told, the timer matched to the state,
  // the change told, then any level that failed.
  void hotovo(const TUdalosti &udalosti);
  void casovacPodleStavu();
  // The timer set for the next step due, so steps come on time at any
  // interval, not only at whole milliseconds.
  void naplanuj();
  // Starts or restarts the timer for the next step due.
  void spust();
  void zrychli();
  TUdalosti dodejLevely();
  void ohlasChybu();
  void zacniZaznam(int odLevelu);
  void zapisVysledek();

  TPosluchacHry &posluchac_;
  TObrazkyHry obrazky_;
  TZdrojLeveluHry levely_;
  TPartie partie_;
  QTimer casovac_;
  TTempo tempo_;
  long kroku_ = 0;
  TRychlost rychlost_ = Rychlosti::Vychozi;
  TOvladaniPlosiny ovladani_ = TOvladaniPlosiny::Klasicke;
  std::optional<TZaznam> zaznam_;
  long poradiZaznamu_ = 0;
  bool opustena_ = false;
  // Why the last level could not be played, until told.
  std::optional<TChyba> nehratelny_;
};
