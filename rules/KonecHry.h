// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// How a game ended, or that it has not: what the window shows at its end and
// what its record claims. The numbers are the byte the record file keeps
// (docs/zaznam.md), so they never change.
enum class TKonecHry : std::uint8_t {
  Rozehrana = 0, // not over: still going on, or none begun
  GameOver = 1,  // lost, or cut short by a level that could not be played
  Vyhra = 2,     // every level cleared
  Opustena = 3,  // the player left it before its end
};
