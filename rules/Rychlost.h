// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <chrono>

// The ball's speed: how long it waits between steps. Only when steps happen
// depends on it, never what a step does, so a record replays the same at
// any speed.
//
// A steady speed keeps one interval. "Zrychlující" starts every level at the
// normal 15.625 ms and takes a microsecond off with every step, down to
// 5 ms after 10,625 steps, about 110 s into the level: a gentle, even climb
// with no step a player could see.
class TRychlost {
public:
  using Interval = std::chrono::microseconds;

  static constexpr Interval Normalni{15625}; // 64 steps a second
  static constexpr Interval Nejkratsi{5000};
  static constexpr Interval UbytekNaKrok{1};

  static constexpr TRychlost Stala(Interval interval) {
    return TRychlost(interval, false);
  }
  // Starting each level at `pocatek`; the player's choice starts at the
  // normal pace.
  static constexpr TRychlost Zrychlujici(Interval pocatek = Normalni) {
    return TRychlost(pocatek, true);
  }

  // The interval before the next step, given the steps already taken on the
  // level on the field.
  constexpr Interval interval(long krokuVLevelu) const {
    if (!zrychluje_)
      return pocatek_;
    if (pocatek_ <= Nejkratsi)
      return pocatek_;
    const long ubytek =
        std::min<long>(krokuVLevelu, (pocatek_ - Nejkratsi) / UbytekNaKrok);
    return pocatek_ - ubytek * UbytekNaKrok;
  }
  // Where each level starts: the interval of a steady speed.
  constexpr Interval pocatek() const { return pocatek_; }
  constexpr bool zrychluje() const { return zrychluje_; }

  constexpr bool operator==(const TRychlost &) const = default;

private:
  constexpr TRychlost(Interval pocatek, bool zrychluje)
      : pocatek_(pocatek), zrychluje_(zrychluje) {}

  Interval pocatek_;
  bool zrychluje_;
};

// The speeds the player chooses from, slowest first.
namespace Rychlosti {
using namespace std::chrono_literals;
inline constexpr TRychlost Pomala = TRychlost::Stala(20ms);
inline constexpr TRychlost Bezna = TRychlost::Stala(TRychlost::Normalni);
inline constexpr TRychlost Rychla = TRychlost::Stala(10ms);
inline constexpr TRychlost Nejrychlejsi = TRychlost::Stala(5ms);
inline constexpr TRychlost Zrychlujici = TRychlost::Zrychlujici();
inline constexpr TRychlost Vychozi = Bezna;
inline constexpr std::array Vsechny{Pomala, Bezna, Rychla, Nejrychlejsi,
                                    Zrychlujici};
} // namespace Rychlosti

namespace Rychlosti {
// Its place among the choices, or -1 for a speed the player cannot choose
// (one kept by an older record).
constexpr int Poradi(TRychlost rychlost) {
  for (std::size_t i = 0; i < Vsechny.size(); ++i)
    if (Vsechny[i] == rychlost)
      return static_cast<int>(i);
  return -1;
}
} // namespace Rychlosti
