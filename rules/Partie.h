// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Pole.h"
#include "rules/StavHry.h"
#include "rules/Udalost.h"
#include "rules/ZdrojLevelu.h"

// One game by the rules: the field, the level, score and lives, and what the
// player's commands do to them. Score, lives and the next level follow from
// the events of each step.
class TPartie {
public:
  // A folder with very many levels that cannot be cleared would keep loading
  // one after another without a word; a pack with that many in a row has no
  // playable level left, and its end is called there. Real packs skip a few
  // at most. So many levels, and no more, can be loaded in one step.
  static constexpr int NejvicPreskocenychZaSebou = 1000;

  TPartie(TZdrojLevelu &levely, int sirkaMicku, int vyskaMicku,
          int sirkaPlosiny, int vyskaPlosiny);

  // A new game from the given level on (3 spare balls, score 0), going on to
  // the levels after it. A level with nothing to break is passed over.
  TUdalosti NovaHra(int odLevelu = 1);
  // A practice game of one grid instead of a level; clearing it is a win.
  TUdalosti ZkusMapu(const TMapa &mapa);
  // Sets the ball going, first starting a game if none was begun.
  TUdalosti Rozjed();
  void Pozastav();
  // Halts a running ball or sets a halted one going; before the first game
  // and after the end there is nothing to pause.
  void PrepniPauzu();
  // The player leaves the game before its end: neither lost nor won.
  void Prerus();
  // The game is lost where it stands, as on a level that cannot be read: for
  // a level whose pictures cannot be shown.
  TUdalosti KonecHry();

  // A pointer move at a field point; the paddle follows it only while the
  // ball is in play and only where the field lets it (TPole::RidiPlosinu).
  void PohybMysi(int x, int y);
  // A pointer move under "Plynulé" control: wherever it is over the field,
  // the paddle centres on its x while the ball is in play
  // (TPole::VystredPlosinu).
  void PohybMysiPlynule(int x);
  // An arrow held (-1 left, 1 right) or let go (0 for that side).
  void DrzKlavesu(int smer, bool drzi);

  // One step: held arrows move the paddle, then the ball. Nothing happens
  // unless the ball is in play.
  TUdalosti Krok();
  // One step of a replay: the paddle's left edge is where the recorded game
  // had it at this step, in place of the pointer and the arrows.
  TUdalosti KrokSPlosinou(int levyOkraj);
  // The paddle's left edge the last step was taken with: what a record of the
  // game keeps of each step.
  int plosinaKroku() const { return plosinaKroku_; }
  // Steps taken since the level on the field was laid out.
  long krokuVLevelu() const { return krokuVLevelu_; }

  const TPole &pole() const { return pole_; }
  TStavHry stav() const { return stav_; }
  int level() const { return level_; }
  int skore() const { return skore_; }
  int zivoty() const { return zivoty_; }
  bool zkouska() const { return zkouska_; }
  // Only a whole game from level 1 may enter the best scores.
  bool doTabulky() const { return !zkouska_ && prvniLevel_ == 1; }
  bool bezi() const { return stav_ == TStavHry::Bezi; }
  // A level is on the field and the game goes on.
  bool levelVeHre() const {
    return stav_ != TStavHry::ZadnaHra && stav_ != TStavHry::Konec &&
           stav_ != TStavHry::Vyhra;
  }

  // Stands exactly as another game stands, replayed elsewhere: its field,
  // level, score, lives and state. Its levels still come from its own source,
  // and the arrows held stay held.
  void PokracujJako(const TPartie &jina);

  // For tests and replays that start from a given position.
  TPole &poleKUprave() { return pole_; }
  void PolozSkoreAZivoty(int skore, int zivoty) {
    skore_ = skore;
    zivoty_ = zivoty;
  }

private:
  void zacni(int level, bool zkouska);
  bool nactiLevel(TUdalosti &udalosti);
  bool nactiDalsiHratelny(TUdalosti &udalosti);
  void dohranLevel(TKontakt kontakt, TUdalosti &udalosti);
  void ztrataZivota(TUdalosti &udalosti);
  void skonci(TStavHry stav, TDruhUdalosti druh, TUdalosti &udalosti);
  TUdalosti krokMicku();

  TZdrojLevelu *levely_; // never null; a pointer so a game can be assigned
  TPole pole_;
  TStavHry stav_ = TStavHry::ZadnaHra;
  int level_ = 0;
  int skore_ = 0;
  int zivoty_ = Cihlobij::ZivotyNaZacatku;
  bool zkouska_ = false;
  int prvniLevel_ = 0;
  bool vlevo_ = false;
  bool vpravo_ = false;
  int plosinaKroku_ = 0;
  long krokuVLevelu_ = 0;
};
