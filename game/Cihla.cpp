// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Cihla.h"

#include "game/Cihlobij.h"

Tcihla::Tcihla(TPlocha &plocha) : TObraz(plocha) {
  setSize(Cihlobij::SirkaCihly, Cihlobij::VyskaCihly);
}

void Tcihla::Zobraz(int x, int y, const QImage &obrazek) {
  moveTo(x, y);
  setPicture(obrazek);
  setVisible(true);
}

bool Tcihla::Pevna() const {
  if (Typ == Cihlobij::KodNeznicitelna)
    return true;
  return Cihlobij::Rozbitelna(Typ) && Zasahy != 0;
}
