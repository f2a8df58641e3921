// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Where a game stands; one state decides what each command and step may do.
enum class TStavHry : std::uint8_t {
  ZadnaHra,    // nothing begun yet: no level on the field
  Ceka,        // a level is on the field and the ball waits at its start
  Pozastavena, // the player halted the ball in play
  Bezi,        // the ball is in play
  Konec,       // over: "Game Over", or a level that could not be loaded
  Vyhra,       // over: every level cleared
};
