// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Rle.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Rle {

namespace {

// The data in blocks, never past the length given: a long stream costs one
// block of memory.
class TCtecka {
public:
  TCtecka(QIODevice &zdroj, qint64 delka) : zdroj_(zdroj), zbyva_(delka) {}

  bool bajt(quint8 &b) {
    if (kde_ == konec_ && !dalsiBlok())
      return false;
    b = static_cast<quint8>(blok_[static_cast<std::size_t>(kde_++)]);
    return true;
  }

private:
  bool dalsiBlok() {
    const qint64 n = zdroj_.read(
        blok_.data(), std::min(zbyva_, static_cast<qint64>(blok_.size())));
    if (n <= 0)
      return false;
    zbyva_ -= n;
    kde_ = 0;
    konec_ = n;
    return true;
  }

  QIODevice &zdroj_;
  qint64 zbyva_;
  std::vector<char> blok_ = std::vector<char>(64 * 1024);
  qint64 kde_ = 0;
  qint64 konec_ = 0;
};

// Qt decodes into an 8-bit picture whose rows lie top row first in one block,
// each padded to 4 bytes, starting at the bottom row and bounding every run
// only by the end of that row: a run past a row's end goes on into the row
// below. The same walk is made here over offsets in that block, keeping only
// those inside the part.
class TPruchod {
public:
  TPruchod(QSize velikost, QImage &vyrez)
      : sirka_(velikost.width()), vyska_(velikost.height()),
        radek_((qint64{sirka_} + 3) / 4 * 4),
        konec_((vyska_ - 1) * radek_ + sirka_), kde_((vyska_ - 1) * radek_),
        vyrez_(vyrez) {}

  bool hotovo() const { return y_ >= vyska_; }

  // How many of `chtene` pixels fit before the end of the bottom row.
  qint64 vejde(qint64 chtene) const { return std::min(chtene, konec_ - kde_); }

  // The next `pocet` pixels; the k-th of them takes barva(k).
  template <typename F> void zapis(qint64 pocet, F barva) {
    const qint64 od = kde_;
    kde_ += pocet;
    x_ += pocet;
    if (pocet <= 0)
      return;
    const qint64 posledni =
        std::min((kde_ - 1) / radek_, qint64{vyrez_.height()} - 1);
    const qint64 sloupcu = vyrez_.width();
    for (qint64 r = od / radek_; r <= posledni; ++r) {
      const qint64 zacatek = r * radek_;
      const qint64 prvni = std::max(od, zacatek) - zacatek;
      const qint64 zaPoslednim = std::min(kde_ - zacatek, sloupcu);
      uchar *pixely = vyrez_.scanLine(static_cast<int>(r));
      for (qint64 s = prvni; s < zaPoslednim; ++s)
        pixely[s] = barva(zacatek + s - od);
    }
  }

  void konecRadku() {
    x_ = 0;
    ++y_;
    kde_ = (vyska_ - y_ - 1) * radek_;
  }

  // Qt holds a jump inside the picture.
  void skok(int dx, int dy) {
    x_ = std::min(x_ + dx, qint64{sirka_} - 1);
    y_ = std::min(y_ + dy, qint64{vyska_} - 1);
    kde_ = (vyska_ - y_ - 1) * radek_ + x_;
  }

private:
  const int sirka_;
  const int vyska_;
  const qint64 radek_;
  const qint64 konec_;
  qint64 kde_;
  qint64 x_ = 0; // counts on past the row's end, as Qt's does
  qint64 y_ = 0; // rows up from the bottom
  QImage &vyrez_;
};

uchar pulBajtu(quint8 b, qint64 k) {
  return static_cast<uchar>(k % 2 == 0 ? b >> 4 : b & 0x0f);
}

} // namespace

bool Dekoduj(QIODevice &zdroj, qint64 delka, QSize velikost, int bitu,
             QImage &vyrez) {
  TCtecka data(zdroj, delka);
  TPruchod pruchod(velikost, vyrez);
  const bool ctyri = bitu == 4;
  // The data may end anywhere but inside a literal run; what they covered
  // stays.
  while (!pruchod.hotovo()) {
    quint8 b = 0;
    if (!data.bajt(b))
      return true;
    if (b != 0) {
      // A run of one colour, or in RLE4 of two taking turns.
      const qint64 pocet = pruchod.vejde(b);
      quint8 barva = 0;
      if (!data.bajt(barva))
        return true;
      if (ctyri)
        pruchod.zapis(pocet, [barva](qint64 k) { return pulBajtu(barva, k); });
      else
        pruchod.zapis(pocet, [barva](qint64) { return barva; });
      continue;
    }
    if (!data.bajt(b) || b == 1)
      return true;
    if (b == 0) {
      pruchod.konecRadku();
      continue;
    }
    if (b == 2) {
      quint8 dx = 0;
      quint8 dy = 0;
      if (!data.bajt(dx) || !data.bajt(dy))
        return true;
      pruchod.skok(dx, dy);
      continue;
    }
    // Literal pixels, as many as fit, then padding to a whole 16-bit word;
    // like Qt, only the pixels that fit are read, the rest is taken as codes.
    const qint64 pocet = pruchod.vejde(b);
    const qint64 bajtu = ctyri ? (pocet + 1) / 2 : pocet;
    std::array<quint8, 255> doslova{};
    for (qint64 i = 0; i < bajtu; ++i)
      if (!data.bajt(doslova[static_cast<std::size_t>(i)]))
        return false;
    if (bajtu % 2 == 1)
      data.bajt(b);
    if (ctyri)
      pruchod.zapis(pocet, [&doslova](qint64 k) {
        return pulBajtu(doslova[static_cast<std::size_t>(k / 2)], k);
      });
    else
      pruchod.zapis(pocet, [&doslova](qint64 k) {
        return doslova[static_cast<std::size_t>(k)];
      });
  }
  return true;
}

} // namespace Rle
