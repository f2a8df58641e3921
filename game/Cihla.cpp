// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Cihla.h"

#include "rules/Cihlobij.h"
#include "rules/Pole.h"

Tcihla::Tcihla(TPlocha &plocha) : TObraz(plocha) {
  setSize(Cihlobij::SirkaCihly, Cihlobij::VyskaCihly);
}

void Tcihla::Zobraz(int x, int y, const QImage &obrazek) {
  moveTo(x, y);
  setPicture(obrazek);
  setVisible(true);
}

// Asks the rules' own cell, built afresh from the current type and hits, so no separate flag can
// go stale.
bool Tcihla::Pevna() const { return TBunka{Typ, Zasahy}.pevna(); }
