// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/Plocha.h"

#include <QWidget>

// Shows a field of image controls and hands them the pointer. The field lives
// exactly as long as the widget, so whoever places controls on it must let
// them go first; a window's members always do, since they die before its
// child widgets. A message can be shown over the field: drawn in a band of
// its own, it takes no pointer event and changes nothing underneath.
class TPlochaWidget : public QWidget {
public:
  // Where a message is drawn: between the lowest brick row and the ball at
  // its start, so it covers no brick of a waiting level.
  static constexpr QRect OblastZpravy{100, 432, 600, 84};

  explicit TPlochaWidget(QWidget *rodic);

  TPlocha &plocha() { return plocha_; }
  const TPlocha &plocha() const { return plocha_; }

  // A heading and a line below it; two empty texts show nothing.
  void setZprava(const QString &nadpis, const QString &rada);
  const QString &nadpis() const { return nadpis_; }
  const QString &rada() const { return rada_; }

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  void kresliZpravu(QPainter &malir) const;

  TPlocha plocha_;
  QString nadpis_;
  QString rada_;
  QPoint posledni_; // the pointer's last position seen, where a drag goes on
};
