#include "game/Cihla.h"

#include "game/Cihlobij.h"
#include "game/Plosina.h"

Tcihla::Tcihla(TPlocha &plocha, TPlosina &plosina)
    : TObraz(plocha), plosina_(plosina) {
  setSize(Cihlobij::SirkaCihly, Cihlobij::VyskaCihly);
}

void Tcihla::Zobraz(int x, int y, const QImage &obrazek) {
  moveTo(x, y);
  setPicture(obrazek);
  // The pointer's X is relative to the brick; the paddle wants field X.
  setOnMouseMove(
      [this](int mysX, int mysY) { plosina_.PohybMysi(mysX + X, mysY); });
  setVisible(true);
}

bool Tcihla::Pevna() const {
  if (Typ == Cihlobij::KodNeznicitelna)
    return true;
  return Cihlobij::Rozbitelna(Typ) && Zasahy != 0;
}
