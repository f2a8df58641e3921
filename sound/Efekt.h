// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Udalost.h"

#include <array>
#include <cstdint>

// The sounds the game makes, one per kind of thing that can happen in play.
enum class TEfekt : std::uint8_t {
  Stena,
  Plosina,
  CihlaZasazena,
  Neznicitelna, // an indestructible brick hit
  CihlaRozbita,
  MicekZtracen,
  LevelDohran,
  GameOver,
  Vyhra,
};
inline constexpr int PocetEfektu = 9;

// The effects one step or command calls for, each once, in the order of
// their events. An end drowns what led to it: Game Over the lost ball, the
// win the cleared level.
class TEfektyKroku {
public:
  explicit TEfektyKroku(const TUdalosti &udalosti);

  int size() const { return pocet_; }
  const TEfekt *begin() const { return efekty_.data(); }
  const TEfekt *end() const { return efekty_.data() + pocet_; }

private:
  void pridej(TEfekt efekt);
  void odeber(TEfekt efekt);

  std::array<TEfekt, TUdalosti::Nejvice> efekty_{};
  int pocet_ = 0;
};

// The sound file of an effect, relative to the data folder.
const char *SouborEfektu(TEfekt efekt);
