// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"

#include <QImage>

// A small picture of a level's grid, for choosing among levels: each cell a
// block of its brick's colour on the field's black.
namespace NahledLevelu {

inline constexpr int SirkaBunky = 4; // px
inline constexpr int VyskaBunky = 2; // px

// 64 × 34 pixels for the 16 × 17 cells, column 1 at the left, row 1 at the
// top.
QImage Nakresli(const TMapa &kody);

} // namespace NahledLevelu
