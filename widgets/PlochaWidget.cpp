#include "widgets/PlochaWidget.h"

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

// Where no control lies, the event goes on to the window, whose own handler
// does nothing with it.
void TPlochaWidget::mouseMoveEvent(QMouseEvent *event) {
  if (!plocha_.pohybMysi(event->position().toPoint()))
    event->ignore();
}

void TPlochaWidget::mousePressEvent(QMouseEvent *event) {
  if (!plocha_.stiskMysi(event->position().toPoint(), event->button()))
    event->ignore();
}
