// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Obraz.h"

#include <cstdint>

// One cell of the editor's grid: an image control that knows its place and
// the cell code painted on it.
class TBlock : public TObraz {
public:
  // Placed over its cell: column and row count from 1.
  TBlock(TPlocha &plocha, int sloupec, int radek);

  std::int32_t Sloupec;
  std::int32_t Radek;
  std::uint8_t Typ = 0;
};
