// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/autopilot/Krokovac.h"

#include "game/Hra.h"

// Gives the game a clock that stands still until Krok moves it by one step's interval.
TKrokovac::TKrokovac(THra &hra)
    : hra_(hra), ted_(std::make_shared<std::chrono::nanoseconds>(0)) {
  hra_.setHodiny([ted = ted_] { return *ted; });
}

int TKrokovac::Krok() {
  *ted_ += hra_.IntervalKroku();
  return hra_.Tik();
}
