// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"
#include "rules/Obdelnik.h"
#include "rules/Udalost.h"

#include <array>
#include <cstdint>

// One cell of the grid: its code and the hits it still takes.
struct TBunka {
  std::int32_t kod = Cihlobij::KodPrazdna;
  std::uint8_t zasahy = 0;

  // A cell as a level lays it out: a four-hit brick takes four, the other
  // breakable ones one; indestructible ones never count down.
  static constexpr TBunka ZKodu(std::int32_t kod) {
    const int zasahy = kod == Cihlobij::KodCtyriRany ? 4
                       : Cihlobij::Rozbitelna(kod)   ? 1
                                                     : 0;
    return {kod, static_cast<std::uint8_t>(zasahy)};
  }

  // Whether the ball bounces off it, which is also whether it is shown: a
  // breakable brick until its last hit, an indestructible one always.
  constexpr bool pevna() const {
    return kod == Cihlobij::KodNeznicitelna ||
           (Cihlobij::Rozbitelna(kod) && zasahy != 0);
  }
};

// The playing field as plain values: the grid, the ball with its direction
// and the paddle. Its step moves the ball by whole pixels, probing the walls,
// the paddle and one cell ahead, and says what happened.
class TPole {
public:
  // The ball and the paddle at their starts over an empty grid; their sizes
  // are their pictures'.
  TPole(int sirkaMicku, int vyskaMicku, int sirkaPlosiny, int vyskaPlosiny);

  // The level's bricks, each with its full hits.
  void PolozLevel(const TMapa &kody);
  // Ball and paddle back at their starts; the ball leaves up and right.
  void NaStart();

  // One step of the ball. A step that clears the level stops before the ball
  // turns or moves: the next level is laid out first and then gets the turn
  // (Otoc) and the move (PohniMicek) this step would have made.
  TUdalosti Krok();
  // Turns the ball as meeting this face would; a floor met below the loss
  // line is not a bounce and leaves it going.
  void Otoc(TKontakt kontakt);
  void PohniMicek();

  // Whether a pointer at this field point steers the paddle: it does over the
  // background and shown bricks, not over the ball or the paddle, and never
  // in the top-left cell while the level has an empty cell (empty cells lie
  // there, on top).
  bool RidiPlosinu(int x, int y) const;
  // The paddle's left edge to the pointer's x, while the paddle stays inside
  // the walls.
  void PosunPlosinu(int x);
  // The paddle's centre to the pointer's x: its left edge at x less half its
  // width, kept between nejmensiPlosina() and nejvetsiPlosina().
  void VystredPlosinu(int x);
  // A held arrow: -1 left, 1 right, by PosunKlavesou up to the walls.
  void PosunKlavesou(int smer);

  // For tests and replays that start from a given position.
  void PolozMicek(int x, int y, int dx, int dy);
  // The paddle's left edge as a replay has it, unchecked: a record's reader
  // keeps it inside DosahPlosiny().
  void PolozPlosinu(int x) { plosina_.x = x; }
  // The left edges the paddle can take: the arrows stop it a pixel short of
  // either wall and the pointer moves it only between them.
  int nejmensiPlosina() const { return 1; }
  int nejvetsiPlosina() const { return Cihlobij::SirkaPole - plosina_.w - 1; }

  const TObdelnik &micek() const { return micek_; }
  const TObdelnik &plosina() const { return plosina_; }
  int dx() const { return dx_; }
  int dy() const { return dy_; }
  const TBunka &bunka(int sloupec, int radek) const {
    return bunky_[Cihlobij::IndexBunky(sloupec, radek)];
  }
  int zbyvaCihel() const { return zbyva_; } // breakable bricks left
  bool maPrazdnou() const { return maPrazdnou_; }

private:
  struct TDotek {
    TKontakt kontakt = TKontakt::Zadny;
    bool cihla = false; // a brick's face rather than a wall or the paddle
  };
  TDotek dotek(TUdalosti &udalosti);
  int pravidloPlosiny();
  void naklon(int m);

  std::array<TBunka, Cihlobij::PocetBunek> bunky_{};
  int zbyva_ = 0;
  bool maPrazdnou_ = false;
  TObdelnik micek_;
  TObdelnik plosina_;
  int startMicku_;
  int startPlosiny_;
  int dx_ = Cihlobij::ZakladniRychlost;
  int dy_ = -Cihlobij::ZakladniRychlost;
};
