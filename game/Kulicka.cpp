// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Kulicka.h"

#include "rules/Cihlobij.h"

// The start centres the ball on StredPole with its bottom edge on HorniPlosiny, the paddle's top
// line.
TKulicka::TKulicka(TPlocha &plocha, THra &hra, const QImage &obrazek)
    : TObraz(plocha), StartX(Cihlobij::StredPole - obrazek.width() / 2),
      StartY(Cihlobij::HorniPlosiny - obrazek.height()), DX(0), DY(0),
      Obrazek(obrazek), Rychlost(Cihlobij::ZakladniRychlost), hra_(hra) {
  setSize(obrazek.width(), obrazek.height());
  moveTo(StartX, StartY);
  setVisible(false);
  setPicture(Obrazek);
  Casovac.setInterval(Cihlobij::IntervalKroku);
  Casovac.setTimerType(Qt::PreciseTimer);
  DX = Rychlost;
  DY = -Rychlost;
}

// Setting DY afresh also drops any slope Naklon gave it, so the ball leaves at 45 degrees.
void TKulicka::NaStart() {
  moveTo(StartX, StartY);
  DX = Rychlost;
  DY = -Rychlost;
}
