// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Obraz.h"

#include <QImage>

class THra;

enum class TSmer { Vlevo, Vpravo };

// The paddle. Its size is its picture's; it stays on its fixed top line.
class TPlosina : public TObraz {
public:
  TPlosina(TPlocha &plocha, const THra &hra, const QImage &obrazek);

  // A pointer move over the background at X, Y in field coordinates. The left
  // edge follows the pointer, always inside the side walls.
  void PohybMysi(int X, int Y);

  // An arrow key pressed or let go, as the window saw it.
  void DrzKlavesu(TSmer smer, bool drzi);
  // Before a step of the ball in play: a held arrow moves the paddle by
  // PosunKlavesou within the range the pointer allows, stopping at its edge.
  // Both arrows held cancel out.
  void PosunKlavesami();

  QImage Obrazek;
  int StartX;
  int StartY;

private:
  const THra &hra_;
  bool vlevo_ = false;
  bool vpravo_ = false;
};
