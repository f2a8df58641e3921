// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Obraz.h"

#include <QImage>

#include <cstdint>

// A brick of the grid: 50 × 25, created at the field's top-left corner, empty
// and visible; a non-empty cell's brick is then shown at its cell.
class Tcihla : public TObraz {
public:
  explicit Tcihla(TPlocha &plocha);

  // Shows the brick at (x, y) with the picture of its code.
  void Zobraz(int x, int y, const QImage &obrazek);

  // Whether the ball bounces off it: a breakable brick until its last hit, an
  // indestructible one always.
  bool Pevna() const;

  int X = 0;
  int Y = 0;
  std::uint8_t Zasahy = 0;
  std::int32_t Typ = 0;
};
