// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Where everything in the editor's window lies, in one place: the grid fills
// the top, the palette and the commands lie below it.
struct TRozvrzeniEditoru {
  // The client area: the grid with the palette below it.
  QSize klient{802, 576};
  // Top left corner of each palette picture, indexed by cell code; the empty
  // cell has no picture.
  std::array<QPoint, Cihlobij::KodMax + 1> paleta{
      {{}, {98, 444}, {98, 483}, {98, 522}, {266, 444}, {453, 444}}};
  QPoint vybranaCihla{660, 444};
  // The labels, each left of what it names.
  QRect popisekJednaRana{10, 444, 87, 20};
  QRect popisekCtyriRany{187, 444, 77, 20};
  QRect popisekNeznicitelne{354, 444, 97, 20};
  QRect popisekVybrana{542, 444, 105, 20};
  QRect ulozNovy{500, 508, 92, 30};
  // The row of command buttons left of "Uloz level", clear of the palette.
  QRect prvniPrikaz{156, 508, 80, 30};
  int mezeraPrikazu = 4;
  int pismoOkna = 14;    // px
  int pismoPopisku = 17; // px, the most the labels get
};

inline constexpr TRozvrzeniEditoru RozvrzeniEditoru{};
