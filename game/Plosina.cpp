// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Plosina.h"

#include "game/Hra.h"
#include "rules/Cihlobij.h"

#include <algorithm>

TPlosina::TPlosina(TPlocha &plocha, const THra &hra, const QImage &obrazek)
    : TObraz(plocha), Obrazek(obrazek),
      StartX(Cihlobij::StredPole - obrazek.width() / 2),
      StartY(Cihlobij::HorniPlosiny), hra_(hra) {
  setSize(obrazek.width(), obrazek.height());
  moveTo(StartX, StartY);
  setVisible(false);
  setPicture(Obrazek);
}

// A pointer outside the range is ignored, not clamped: the paddle stays at its last accepted
// place.
void TPlosina::PohybMysi(int X, int /*Y*/) {
  if (!hra_.Bezi() || X <= 0)
    return;
  if (X < hra_.Pozadi->left() + Cihlobij::SirkaPole - width())
    moveTo(X, StartY);
}

// The key state is kept even while no ball runs, so an arrow already held counts from the first
// step.
void TPlosina::DrzKlavesu(TSmer smer, bool drzi) {
  (smer == TSmer::Vlevo ? vlevo_ : vpravo_) = drzi;
}

void TPlosina::PosunKlavesami() {
  const int smer = int{vpravo_} - int{vlevo_};
  if (!hra_.Bezi() || smer == 0)
    return;
  // The pointer's limit is strict, hence the 1 taken off here; std::clamp needs this to be at
  // least 1.
  const int nejvice = hra_.Pozadi->left() + Cihlobij::SirkaPole - width() - 1;
  moveTo(std::clamp(left() + smer * Cihlobij::PosunKlavesou, 1, nejvice),
         StartY);
}
