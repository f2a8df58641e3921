// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PoleSeSloupcem.h"

#include "ui/RozvrzeniOkna.h"

#include <algorithm>

namespace {
constexpr const TRozvrzeniOkna &R = RozvrzeniOkna;
} // namespace

TPoleSeSloupcem::TPoleSeSloupcem(QWidget *rodic) : QWidget(rodic) {
  resize(sizeHint());
}

void TPoleSeSloupcem::setPole(QWidget *pole) {
  pole_ = pole;
  // The column is designed against a field of the designed width.
  pole_->setGeometry(0, 0, R.sirkaPole, R.vyskaPole);
  rozmisti();
}

void TPoleSeSloupcem::pridejDoSloupce(QWidget *prvek) {
  // Its designed left counts from the designed field's edge.
  prvek->move(prvek->x() + pole_->width() - R.sirkaPole, prvek->y());
  sloupec_.push_back(prvek);
}

int TPoleSeSloupcem::konecSloupce() const {
  return pole_->width() + R.sirkaSloupce;
}

QSize TPoleSeSloupcem::sizeHint() const {
  return {R.sirkaKlienta(), R.vyskaKlienta()};
}

QSize TPoleSeSloupcem::minimumSizeHint() const {
  return {R.sirkaSloupce + R.nejmensiSirkaPole, R.nejmensiVyskaPole};
}

void TPoleSeSloupcem::resizeEvent(QResizeEvent *udalost) {
  QWidget::resizeEvent(udalost);
  rozmisti();
}

// The column moves by as much as the field's right edge does.
void TPoleSeSloupcem::rozmisti() {
  if (!pole_)
    return;
  const int sirka = std::max(width() - R.sirkaSloupce, 0);
  const int posun = sirka - pole_->width();
  pole_->setGeometry(0, 0, sirka, height());
  for (QWidget *prvek : sloupec_)
    prvek->move(prvek->x() + posun, prvek->y());
}
