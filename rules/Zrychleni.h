// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// "Zrychlující": the ball starts every level slow and picks up as the level
// goes on. The interval between steps is Pocatek ms when a level is laid out
// and a millisecond shorter after every KrokuNaMs steps of it, down to
// Nejkratsi: 10 ms for the first 2000 steps (20 s), then 9, 8, 7, 6, and the
// normal 5 ms from step 10000 on, 80 s into the level. Only when steps happen
// changes, never what a step does, so a record of such a game replays as any
// other.
namespace Zrychleni {

// Stands for this speed where a speed is chosen or kept in milliseconds.
inline constexpr int Volba = 0;
inline constexpr int Pocatek = 10;  // ms
inline constexpr int Nejkratsi = 5; // ms
inline constexpr long KrokuNaMs = 2000;

// The interval for the next step, given the steps already taken on the level.
constexpr int Interval(long krokuVLevelu) {
  return static_cast<int>(
      std::max<long>(Nejkratsi, Pocatek - krokuVLevelu / KrokuNaMs));
}

} // namespace Zrychleni
