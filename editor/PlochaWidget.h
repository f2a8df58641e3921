// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/Plocha.h"

#include <QWidget>

// Shows a field of image controls and hands them the pointer. The field lives
// exactly as long as the widget, so whoever places controls on it must let
// them go first; a window's members always do, since they die before its
// child widgets.
class TPlochaWidget : public QWidget {
public:
  explicit TPlochaWidget(QWidget *rodic);

  TPlocha &plocha() { return plocha_; }
  const TPlocha &plocha() const { return plocha_; }

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  TPlocha plocha_;
  QPoint posledni_; // the pointer's last position seen, where a drag goes on
};
