// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"
#include "rules/Mapa.h"
#include "storage/Chyba.h"

#include <QImage>
#include <QString>

#include <array>

// The pictures a game is drawn with: the ball's, the paddle's and one per
// brick code, each read once and shared by every brick of its code.
class TObrazkyHry {
public:
  // The ball and the paddle; the reason when either cannot be read or is of
  // a size the field cannot play.
  TVysledek<void> NactiMicekAPlosinu();
  // The pictures of the codes this grid uses, read anew, each cut to one
  // brick's size. On failure the pictures held before stay.
  TVysledek<void> NactiCihly(const TMapa &kody);

  const QImage &micek() const { return micek_; }
  const QImage &plosina() const { return plosina_; }
  // Null for the empty code and for a code the last grid did not use.
  const QImage &cihla(int kod) const { return cihly_[kod]; }

private:
  QImage micek_;
  QImage plosina_;
  std::array<QImage, Cihlobij::KodMax + 1> cihly_{};
};
