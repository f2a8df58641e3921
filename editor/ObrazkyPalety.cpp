// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ObrazkyPalety.h"

#include "rules/Cihlobij.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cstdint>

namespace ObrazkyPalety {

namespace {

const QRect Cela(0, 0, Cihlobij::SirkaCihly, Cihlobij::VyskaCihly);
const QRgb SvetleSeda = qRgb(224, 224, 224);
const QRgb TmaveSeda = qRgb(128, 128, 128);

QImage prazdny(QRgb barva) {
  // A QImage made from a size starts with undefined pixels, so the fill must come before anything
  // is drawn.
  QImage obrazek(Cela.size(), QImage::Format_RGB32);
  obrazek.fill(barva);
  return obrazek;
}

// Raised edge: light along the top and left, dark along the bottom and right.
void zvysenyOkraj(QImage &obrazek, const QRect &ramecek, int sirka, QRgb svetla,
                  QRgb tmava) {
  for (int y = ramecek.top(); y <= ramecek.bottom(); ++y)
    for (int x = ramecek.left(); x <= ramecek.right(); ++x) {
      const int zleva = x - ramecek.left();
      const int shora = y - ramecek.top();
      // Distance to the nearest edge. In a frame 50 wide and 3 thick, the pixel at (47, 10) is 2
      // from the right, so it is dark. Ties go to the light side: the top right and bottom left
      // corners are light.
      const int nejbliz =
          std::min({zleva, shora, ramecek.right() - x, ramecek.bottom() - y});
      if (nejbliz < sirka)
        obrazek.setPixel(x, y,
                         nejbliz == zleva || nejbliz == shora ? svetla : tmava);
    }
}

// Grain around a base colour; a fixed seed draws the same grain every run.
QImage zrnity(QRgb zaklad, std::uint32_t seminko) {
  QImage obrazek = prazdny(zaklad);
  const auto kanal = [](int hodnota) { return std::clamp(hodnota, 0, 255); };
  for (int y = 0; y < obrazek.height(); ++y)
    for (int x = 0; x < obrazek.width(); ++x) {
      // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
      seminko = seminko * 1664525u + 1013904223u;
      // The top four bits, 0 to 15, become -30 to 30 in steps of 4. The same shift goes to all
      // three channels, so the grain changes brightness more than hue. The clamp matters for base
      // colours near 0 or 255, where qRgb would keep just the low eight bits.
      const int odchylka = static_cast<int>(seminko >> 28) * 4 - 30;
      obrazek.setPixel(x, y,
                       qRgb(kanal(qRed(zaklad) + odchylka),
                            kanal(qGreen(zaklad) + odchylka),
                            kanal(qBlue(zaklad) + odchylka)));
    }
  zvysenyOkraj(obrazek, Cela, 1, qRgb(255, 255, 255), qRgb(0, 0, 0));
  return obrazek;
}

QImage modra() {
  QImage obrazek = prazdny(qRgb(30, 70, 210));
  zvysenyOkraj(obrazek, Cela, 3, qRgb(120, 160, 255), qRgb(10, 28, 110));
  return obrazek;
}

QImage zelena() {
  QImage obrazek = prazdny(qRgb(0, 255, 0));
  zvysenyOkraj(obrazek, Cela, 2, SvetleSeda, TmaveSeda);
  return obrazek;
}

// Two rows of four small tiles on white.
QImage dlazdice() {
  QImage obrazek = prazdny(qRgb(255, 255, 255));
  for (int radek = 0; radek < 2; ++radek)
    for (int sloupec = 0; sloupec < 4; ++sloupec) {
      // Tiles start at x 3, 15, 27 and 39 and at y 3 and 14, three pixels apart; the last ends at
      // (47, 21), inside the 50 × 25 picture.
      const QRect dlazdice(3 + sloupec * 12, 3 + radek * 11, 9, 8);
      for (int y = dlazdice.top(); y <= dlazdice.bottom(); ++y)
        for (int x = dlazdice.left(); x <= dlazdice.right(); ++x)
          obrazek.setPixel(x, y, qRgb(128, 0, 0));
      zvysenyOkraj(obrazek, dlazdice, 1, SvetleSeda, TmaveSeda);
    }
  return obrazek;
}

} // namespace

QImage Cihla(int kod) {
  switch (kod) {
  case 1:
    return modra();
  case 2:
    return zrnity(qRgb(34, 128, 46), 2);
  case 3:
    return zrnity(qRgb(196, 36, 32), 3);
  case Cihlobij::KodCtyriRany:
    return zelena();
  case Cihlobij::KodNeznicitelna:
    return dlazdice();
  }
  // Any other code, the empty cell's included, gives a null image.
  return {};
}

QImage PrazdnaBunka() {
  QImage bunka = prazdny(qRgb(255, 255, 255));
  QPainter malir(&bunka);
  malir.setPen(Qt::black);
  // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so 49 × 24 puts
  // the right and bottom lines on the picture's last pixels.
  malir.drawRect(Cela.adjusted(0, 0, -1, -1));
  return bunka;
}

} // namespace ObrazkyPalety
