// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PlochaWidget.h"

#include <QMouseEvent>
#include <QPainter>

TPlochaWidget::TPlochaWidget(QWidget *rodic) : QWidget(rodic) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  plocha_.setOnChange([this](const QRect &oblast) { update(oblast); });
}

void TPlochaWidget::paintEvent(QPaintEvent *event) {
  QPainter malir(this);
  plocha_.kresli(malir, event->rect());
}

// A move with buttons held is a drag, from where the pointer was last seen.
void TPlochaWidget::mouseMoveEvent(QMouseEvent *event) {
  const QPoint bod = event->position().toPoint();
  if (event->buttons() != Qt::NoButton)
    plocha_.tahMysi(posledni_, bod, event->buttons());
  posledni_ = bod;
}

void TPlochaWidget::mousePressEvent(QMouseEvent *event) {
  posledni_ = event->position().toPoint();
  if (!plocha_.stiskMysi(posledni_, event->button()))
    event->ignore();
}
