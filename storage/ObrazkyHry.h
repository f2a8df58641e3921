// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"
#include "rules/Mapa.h"
#include "storage/Chyba.h"

#include <QImage>
#include <QString>

#include <array>
#include <utility>

// The pictures a game is drawn with: the ball's, the paddle's and one per
// brick code, each read once and shared by every brick of its code.
class TObrazkyHry {
public:
  // Read from the data folder's images/, when asked.
  explicit TObrazkyHry(QString slozkaDat) : slozkaDat_(std::move(slozkaDat)) {}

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
  QString slozkaDat_;
  QImage micek_;
  QImage plosina_;
  std::array<QImage, Cihlobij::KodMax + 1> cihly_{};
};
