// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// What happened in one step of the ball, for whatever reacts to play: the
// score and lives, the view, sound, recording.
enum class TDruhUdalosti : std::uint8_t {
  Stena,         // off a side or the top wall, or the floor above the line
  Plosina,       // off the paddle; `zona` is the fifth it met (1 to 5), or 0
  CihlaZasazena, // a hit the brick survives, an indestructible one's too
  CihlaRozbita,  // the brick's last hit: it is gone
  LevelDohran,   // its last breakable brick is gone
  NovyLevel,     // a level is laid out and the ball waits at its start
  MicekZtracen,  // fell past the paddle
  GameOver,      // the last ball is lost, or a level could not be loaded
  Vyhra,         // no level left to play
};

// Which face of a wall or brick the ball met, as it turns the ball.
enum class TKontakt : std::uint8_t {
  Zadny = 0,
  Vpravo = 1, // right wall, or a brick's left face
  Nahore = 2, // top wall, or a brick's bottom face
  Vlevo = 3,  // left wall, or a brick's right face
  Dole = 4,   // bottom wall, or a brick's top face
  Plosina = 5,
};

struct TUdalost {
  TDruhUdalosti druh{};
  TKontakt kontakt = TKontakt::Zadny;
  std::int8_t zona = 0;    // Plosina: 1 to 5 from the left, 0 if it met none
  std::int8_t sloupec = 0; // the brick's cell, from 1
  std::int8_t radek = 0;
  std::int8_t kod = 0; // the brick's code

  bool operator==(const TUdalost &) const = default;
};

// The few events of one step, without allocating: a step meets at most one
// wall or the paddle and one brick, and may end a level or the game.
class TUdalosti {
public:
  static constexpr int Nejvice = 6;

  void pridej(const TUdalost &udalost) {
    if (pocet_ < Nejvice)
      udalosti_[pocet_++] = udalost;
  }
  void pridej(const TUdalosti &dalsi) {
    for (const TUdalost &udalost : dalsi)
      pridej(udalost);
  }
  int size() const { return pocet_; }
  bool empty() const { return pocet_ == 0; }
  using const_iterator = std::array<TUdalost, Nejvice>::const_iterator;
  const_iterator begin() const { return udalosti_.cbegin(); }
  const_iterator end() const { return udalosti_.cbegin() + pocet_; }
  bool ma(TDruhUdalosti druh) const {
    for (const TUdalost &u : *this)
      if (u.druh == druh)
        return true;
    return false;
  }

private:
  std::array<TUdalost, Nejvice> udalosti_{};
  int pocet_ = 0;
};
