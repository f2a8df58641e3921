#include "game/Plosina.h"

#include "game/Cihlobij.h"
#include "game/Hra.h"

TPlosina::TPlosina(TPlocha &plocha, const THra &hra, const QImage &obrazek)
    : TObraz(plocha), Obrazek(obrazek),
      StartX(Cihlobij::StredPole - obrazek.width() / 2),
      StartY(Cihlobij::HorniPlosiny), hra_(hra) {
  setSize(obrazek.width(), obrazek.height());
  moveTo(StartX, StartY);
  setVisible(false);
  setPicture(Obrazek);
}

void TPlosina::PohybMysi(int X, int /*Y*/) {
  if (!hra_.Bezi() || X <= 0)
    return;
  if (X < hra_.Pozadi->left() + Cihlobij::SirkaPole - width())
    moveTo(X, StartY);
}
