// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/KresbaMrizky.h"

#include "rules/Cihlobij.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

using namespace Cihlobij;

namespace KresbaMrizky {

// Subtracting 1 puts cell (1, 1) at pixel (0, 0); the indices are not checked against the grid
// here.
QRect Bunka(int sloupec, int radek) {
  return {(sloupec - 1) * SirkaCihly, (radek - 1) * VyskaCihly, SirkaCihly,
          VyskaCihly};
}

void Obrazek(QPainter &malir, const QRect &oblast, const QRect &obdelnik,
             const QImage &obrazek) {
  if (obrazek.isNull())
    return;
  // The smaller size wins on each axis: in a rectangle 40 wide, a picture 50 wide loses its right
  // 10 pixels, and one 30 wide leaves 10 uncovered instead of being stretched.
  const QRect kresba(obdelnik.topLeft(),
                     QSize(std::min(obdelnik.width(), obrazek.width()),
                           std::min(obdelnik.height(), obrazek.height())));
  // The area only decides whether to draw; the cut picture then goes down whole, so sparing pixels
  // outside the area rests on the painter's own clip.
  if (kresba.intersects(oblast))
    malir.drawImage(kresba.topLeft(), obrazek,
                    QRect(QPoint(0, 0), kresba.size()));
}

// Only the cells the area touches are asked for: a repaint of a ball's or a
// single cell's area needs one or two of the 272.
void Mrizka(
    QPainter &malir, const QRect &oblast,
    const std::function<const QImage *(int sloupec, int radek)> &obrazekBunky) {
  if (oblast.isEmpty())
    return;
  // Pixel SirkaCihly - 1 still falls in column 1 and pixel SirkaCihly in column 2. An area wholly
  // below the bricks gives a first row above the last, so nothing is drawn.
  const int prvniSloupec = std::max(1, oblast.left() / SirkaCihly + 1);
  const int posledniSloupec =
      std::min(Sloupcu, oblast.right() / SirkaCihly + 1);
  const int prvniRadek = std::max(1, oblast.top() / VyskaCihly + 1);
  const int posledniRadek = std::min(Radku, oblast.bottom() / VyskaCihly + 1);
  for (int c = prvniSloupec; c <= posledniSloupec; ++c)
    for (int r = prvniRadek; r <= posledniRadek; ++r)
      if (const QImage *obrazek = obrazekBunky(c, r))
        Obrazek(malir, oblast, Bunka(c, r), *obrazek);
}

} // namespace KresbaMrizky
