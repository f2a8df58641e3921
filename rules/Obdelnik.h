// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A rectangle of the field in whole pixels: left, top, width, height.
struct TObdelnik {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  constexpr int prava() const { return x + w; } // one past the last column
  constexpr int dolni() const { return y + h; } // one past the last row
  constexpr bool obsahuje(int bodX, int bodY) const {
    return bodX >= x && bodX < prava() && bodY >= y && bodY < dolni();
  }
  bool operator==(const TObdelnik &) const = default;
};
