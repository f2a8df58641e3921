// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>

class THra;

// Steps a game one ball step at a time, without waiting: it gives the game a
// clock of its own and moves it on by one interval before each tick.
class TKrokovac {
public:
  explicit TKrokovac(THra &hra);

  // One tick with exactly one step due while the ball is in play; the steps
  // taken (0 when the ball is not in play).
  int Krok();

private:
  THra &hra_;
  // Shared with the game's clock, which may outlive this object.
  std::shared_ptr<std::chrono::nanoseconds> ted_;
};
