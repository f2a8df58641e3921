// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NahledLevelu.h"

#include <QRgb>

#include <array>

namespace NahledLevelu {

namespace {

// The main colour of each brick's picture; the indestructible one is white
// with red tiles, too small here to show.
QRgb barva(int kod) {
  static constexpr std::array<QRgb, Cihlobij::KodMax + 1> barvy = {
      qRgb(0, 0, 0),     qRgb(30, 70, 210), qRgb(34, 128, 46),
      qRgb(196, 36, 32), qRgb(0, 255, 0),   qRgb(255, 255, 255)};
  return kod >= 0 && kod <= Cihlobij::KodMax ? barvy[kod] : barvy[0];
}

} // namespace

QImage Nakresli(const TMapa &kody) {
  QImage obrazek(Cihlobij::Sloupcu * SirkaBunky, Cihlobij::Radku * VyskaBunky,
                 QImage::Format_RGB32);
  for (int c = 1; c <= Cihlobij::Sloupcu; ++c)
    for (int r = 1; r <= Cihlobij::Radku; ++r) {
      const QRgb barvaBunky = barva(kody[Cihlobij::IndexBunky(c, r)]);
      for (int y = 0; y < VyskaBunky; ++y)
        for (int x = 0; x < SirkaBunky; ++x)
          obrazek.setPixel((c - 1) * SirkaBunky + x, (r - 1) * VyskaBunky + y,
                           barvaBunky);
    }
  return obrazek;
}

} // namespace NahledLevelu
