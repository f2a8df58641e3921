// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"

#include <optional>

// Where a game gets its levels by number. Reading a file, and saying why one
// could not be read, is the caller's business; the rules only ask.
class TZdrojLevelu {
public:
  // Whether anything goes by the level's number: a game ends as won when the
  // next number is free.
  virtual bool Existuje(int level) const = 0;
  // The level's codes, or nothing when it cannot be played from (the source
  // keeps why, to tell the player).
  virtual std::optional<TMapa> Nacti(int level) = 0;

protected:
  ~TZdrojLevelu() = default;
};
