// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PlochaWidget.h"

#include <QMouseEvent>
#include <QPainter>

TPlochaWidget::TPlochaWidget(QWidget *rodic) : QWidget(rodic) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  plocha_.setOnChange([this](const QRect &oblast) { update(oblast); });
}

void TPlochaWidget::setZprava(const QString &nadpis, const QString &rada) {
  if (nadpis == nadpis_ && rada == rada_)
    return;
  nadpis_ = nadpis;
  rada_ = rada;
  update(OblastZpravy);
}

void TPlochaWidget::paintEvent(QPaintEvent *event) {
  QPainter malir(this);
  plocha_.kresli(malir, event->rect());
  if ((!nadpis_.isEmpty() || !rada_.isEmpty()) &&
      event->rect().intersects(OblastZpravy))
    kresliZpravu(malir);
}

// White on a translucent dark band: readable on the black background and on
// whatever the band covers.
void TPlochaWidget::kresliZpravu(QPainter &malir) const {
  malir.fillRect(OblastZpravy, QColor(0, 0, 0, 170));
  malir.setPen(Qt::white);
  const QRect vnitrek = OblastZpravy.adjusted(8, 4, -8, -6);
  QFont pismo = font();
  pismo.setPixelSize(30);
  pismo.setBold(true);
  malir.setFont(pismo);
  const int vyskaNadpisu = QFontMetrics(pismo).height();
  malir.drawText(QRect(vnitrek.topLeft(), QSize(vnitrek.width(), vyskaNadpisu)),
                 Qt::AlignCenter, nadpis_);
  pismo.setPixelSize(16);
  pismo.setBold(false);
  malir.setFont(pismo);
  malir.drawText(
      vnitrek.adjusted(0, vyskaNadpisu, 0, 0), Qt::AlignCenter,
      QFontMetrics(pismo).elidedText(rada_, Qt::ElideRight, vnitrek.width()));
}

// Where no control lies, the event goes on to the window, whose own handler
// does nothing with it. A move with buttons held is a drag as well, from
// where the pointer was last seen.
void TPlochaWidget::mouseMoveEvent(QMouseEvent *event) {
  const QPoint bod = event->position().toPoint();
  if (event->buttons() != Qt::NoButton)
    plocha_.tahMysi(posledni_, bod, event->buttons());
  posledni_ = bod;
  if (!plocha_.pohybMysi(bod))
    event->ignore();
}

void TPlochaWidget::mousePressEvent(QMouseEvent *event) {
  posledni_ = event->position().toPoint();
  if (!plocha_.stiskMysi(posledni_, event->button()))
    event->ignore();
}
