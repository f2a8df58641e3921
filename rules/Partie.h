// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"
#include "rules/Pole.h"
#include "rules/StavHry.h"
#include "rules/Udalost.h"

#include <optional>

// A level a game waits for before it can go on: a new game's first, or the
// one after a level cleared or passed over.
struct TCekaniNaLevel {
  int cislo = 0;
  // Whether a number nothing goes by ends the game as won: so it does after
  // the first level, which must be there.
  bool volnoVyhrava = false;
};

// One game by the rules: the field, the level, score and lives, and what the
// player's commands do to them. Score, lives and the next level follow from
// the events of each step. The rules read no level themselves: a game waits
// for one (cekaNaLevel()) and whoever plays it gives it one between steps.
class TPartie {
public:
  // A folder with very many levels that cannot be cleared would keep loading
  // one after another without a word; a pack with that many in a row has no
  // playable level left, and its end is called there. Real packs skip a few
  // at most. So many levels, and no more, are given between two steps.
  static constexpr int NejvicPreskocenychZaSebou = 1000;

  TPartie(int sirkaMicku, int vyskaMicku, int sirkaPlosiny, int vyskaPlosiny);

  // A new game from the given level on (3 spare balls, score 0), going on to
  // the levels after it; it waits for its first level. A level with nothing
  // to break is passed over.
  void NovaHra(int odLevelu = 1);
  // A practice game of one grid instead of a level; clearing it is a win.
  TUdalosti ZkusMapu(const TMapa &mapa);

  // The level the game waits for: nothing steps or starts until it is given.
  const std::optional<TCekaniNaLevel> &cekaNaLevel() const { return cekani_; }
  // The level waited for, or nothing when it cannot be read, which loses the
  // game. Laid out, the game may wait for the next one, when it had nothing
  // to break.
  TUdalosti PolozLevel(const std::optional<TMapa> &mapa);
  // Nothing goes by the number waited for: with no level left, the game is
  // won. Only where the wait says a free number wins; otherwise the level is
  // as good as unreadable.
  TUdalosti ZadnyLevel();

  // Sets the ball going on a level laid out.
  void Rozjed();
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
  // unless the ball is in play. A step that clears a level leaves the game
  // waiting for the next.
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
  // level, score, lives and state. The arrows held stay held.
  void PokracujJako(const TPartie &jina);

  // For tests and replays that start from a given position.
  TPole &poleKUprave() { return pole_; }
  void PolozSkoreAZivoty(int skore, int zivoty) {
    skore_ = skore;
    zivoty_ = zivoty;
  }

private:
  void zacni(int level, bool zkouska);
  void dohranLevel(TKontakt kontakt, TUdalosti &udalosti);
  void ztrataZivota(TUdalosti &udalosti);
  void skonci(TStavHry stav, TDruhUdalosti druh, TUdalosti &udalosti);
  TUdalosti krokMicku();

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
  std::optional<TCekaniNaLevel> cekani_;
  int preskoceno_ = 0;     // levels passed over since the last one played
  bool poDohrani_ = false; // the level waited for follows one cleared...
  TKontakt kontaktDohrani_ = TKontakt::Zadny; // ...by the ball meeting this
};
