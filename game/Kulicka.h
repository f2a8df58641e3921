// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Obraz.h"
#include "rules/Udalost.h"

#include <QImage>
#include <QTimer>

#include <cstdint>

class THra;

// The ball, its start, its direction and the timer whose ticks drive its steps
// (THra::Tik).
class TKulicka : public TObraz {
public:
  TKulicka(TPlocha &plocha, THra &hra, const QImage &obrazek);

  // Back to the start, moving up and to the right.
  void NaStart();

  // One tick: ask Kolize what lies ahead, turn, move.
  void Krok();
  TKontakt Kolize();

  int StartX;
  int StartY;
  int DX;
  int DY;
  QImage Obrazek;
  QTimer Casovac;
  int Rychlost;

private:
  void PravidloPlosiny();
  void Naklon(int m);

  THra &hra_;
};
