// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Obraz.h"

#include <QImage>
#include <QTimer>

#include <cstdint>

class THra;

// What the ball touches at its next position; see Kolize.
enum class TKontakt : std::uint8_t {
  Zadny = 0,
  Vpravo = 1, // right wall, or a brick's left face
  Nahore = 2, // top wall, or a brick's bottom face
  Vlevo = 3,  // left wall, or a brick's right face
  Dole = 4,   // bottom wall, or a brick's top face
  Plosina = 5,
};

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
