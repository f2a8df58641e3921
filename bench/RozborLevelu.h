// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"

#include <array>

// What a level's grid alone says about playing it, worked out by the rules'
// own step on the field with only its indestructible bricks, and with its
// breakable ones where they matter.
struct TRozborLevelu {
  int cihel = 0; // breakable bricks
  // Breakable bricks no straight flight up from the paddle line reaches,
  // even once every brick in front of them is gone: the ball must first turn
  // off a wall or an indestructible brick.
  int jenOdrazem = 0;
  // Breakable bricks in cells that indestructible ones close off from the
  // open space below: they could never be broken.
  int uzavrenych = 0;
  std::array<bool, Cihlobij::PocetBunek> otevrena{}; // from the space below
  // Positions of the ball in the open space from which it never comes down
  // to the paddle line when nothing breakable is left in its way: a ball
  // turned into such a path by a brick would fly round for ever.
  long pasti = 0;
  std::array<bool, Cihlobij::PocetBunek> bunkyPasti{}; // the cells they cover

  double podilOdrazem() const {
    return cihel == 0 ? 0.0 : static_cast<double>(jenOdrazem) / cihel;
  }
};

namespace RozborLevelu {

// The ball and paddle of the given sizes, as the pictures make them.
TRozborLevelu Rozeber(const TMapa &kody, int sirkaMicku, int vyskaMicku,
                      int sirkaPlosiny, int vyskaPlosiny);

} // namespace RozborLevelu
