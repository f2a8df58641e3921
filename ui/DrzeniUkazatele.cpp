// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DrzeniUkazatele.h"

#include "widgets/PohledPole.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

TDrzeniUkazatele::TDrzeniUkazatele(TPohledPole &pole) : pole_(pole) {
  // On the application: it sees the field's moves, grabbed or not, and
  // every window shown or hidden.
  QApplication::instance()->installEventFilter(this);
  connect(qApp, &QGuiApplication::focusWindowChanged, this,
          &TDrzeniUkazatele::obnov);
}

void TDrzeniUkazatele::setZapnuto(bool zapnuto) {
  zapnuto_ = zapnuto;
  obnov();
}

void TDrzeniUkazatele::setMicekBezi(bool bezi) {
  if (bezi == bezi_)
    return;
  bezi_ = bezi;
  obnov();
}

bool TDrzeniUkazatele::drzi() const {
  return QWidget::mouseGrabber() == &pole_;
}

void TDrzeniUkazatele::obnov() {
  const bool drzet = zapnuto_ && bezi_ && pole_.isVisible() &&
                     pole_.window()->isActiveWindow() &&
                     !QApplication::activePopupWidget() &&
                     !QApplication::activeModalWidget();
  if (drzet == drzi())
    return;
  if (!drzet)
    return pole_.releaseMouse();
  pole_.grabMouse();
  vratDoPole(pole_.mapFromGlobal(QCursor::pos()));
}

// To the nearest pixel of the field, in the field widget's own coordinates;
// a pointer already there stays.
void TDrzeniUkazatele::vratDoPole(const QPoint &bod) {
  const QRect pole = pole_.oblastPole();
  const QPoint uvnitr(std::clamp(bod.x(), pole.left(), pole.right()),
                      std::clamp(bod.y(), pole.top(), pole.bottom()));
  if (uvnitr != bod)
    QCursor::setPos(pole_.mapToGlobal(uvnitr));
}

bool TDrzeniUkazatele::eventFilter(QObject *objekt, QEvent *udalost) {
  switch (udalost->type()) {
  case QEvent::MouseMove:
    if (objekt == &pole_ && drzi())
      vratDoPole(static_cast<QMouseEvent *>(udalost)->position().toPoint());
    break;
  case QEvent::Show:
  case QEvent::Hide:
    // A window opening lets go at once; whether to hold again is asked once
    // the window system has settled who is active.
    if (objekt != pole_.window() && objekt->isWidgetType() &&
        static_cast<QWidget *>(objekt)->isWindow()) {
      if (udalost->type() == QEvent::Show && drzi())
        pole_.releaseMouse();
      QTimer::singleShot(0, this, &TDrzeniUkazatele::obnov);
    }
    break;
  default:
    break;
  }
  return false;
}
