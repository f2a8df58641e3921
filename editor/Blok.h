// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/Obraz.h"

#include <cstdint>

// One cell of the editor's grid: an image control that knows its place and
// the cell code painted on it.
class TBlock : public TObraz {
public:
  // Placed over its cell: column and row count from 1.
  TBlock(TPlocha &plocha, int sloupec, int radek);

  int Sloupec() const { return sloupec_; }
  int Radek() const { return radek_; }
  std::uint8_t Kod() const { return kod_; }
  // The code and the picture that shows it.
  void Nastav(std::uint8_t kod, const QImage &obrazek);

private:
  int sloupec_;
  int radek_;
  std::uint8_t kod_ = 0;
};
