// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Blok.h"

#include "rules/Cihlobij.h"

TBlock::TBlock(TPlocha &plocha, int sloupec, int radek)
    : TObraz(plocha), sloupec_(sloupec), radek_(radek) {
  using namespace Cihlobij;
  // Cells count from 1, pixels from 0: column 3 starts at 2 * SirkaCihly.
  moveTo((sloupec - 1) * SirkaCihly, (radek - 1) * VyskaCihly);
  setSize(SirkaCihly, VyskaCihly);
}

// Nothing here checks that picture and code match; the caller must pair them.
void TBlock::Nastav(std::uint8_t kod, const QImage &obrazek) {
  kod_ = kod;
  setPicture(obrazek);
}
