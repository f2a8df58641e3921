#pragma once

#include "game/Obraz.h"

#include <QImage>

class THra;

// The paddle. Its size is its picture's; it stays on its fixed top line.
class TPlosina : public TObraz {
public:
  TPlosina(TPlocha &plocha, const THra &hra, const QImage &obrazek);

  // A pointer move over the background at X, Y in field coordinates. The left
  // edge follows the pointer, always inside the side walls.
  void PohybMysi(int X, int Y);

  QImage Obrazek;
  int StartX;
  int StartY;

private:
  const THra &hra_;
};
