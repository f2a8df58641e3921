// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"
#include "rules/Udalost.h"

#include <optional>

class TPartie;

// Where a game gets its levels by number, when the levels need no word to the
// player on failure: a record's, a test's, a benchmark's.
class TZdrojLevelu {
public:
  // Whether anything goes by the level's number: a game ends as won when the
  // next number is free.
  virtual bool Existuje(int level) const = 0;
  // The level's codes, or nothing when it cannot be played from.
  virtual std::optional<TMapa> Nacti(int level) = 0;

protected:
  ~TZdrojLevelu() = default;
};

// Gives the game every level it waits for from the source, between two
// steps; the events of laying them out.
TUdalosti DodejLevely(TPartie &partie, TZdrojLevelu &levely);
