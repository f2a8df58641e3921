// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RizeniKlavesnici.h"

#include "game/SezeniHry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

TRizeniKlavesnici::TRizeniKlavesnici(QWidget &okno, TSezeniHry &sezeni)
    : okno_(okno), sezeni_(sezeni) {
  QCoreApplication::instance()->installEventFilter(this);
}

// The menu bar keeps its arrows for moving between menus.
bool TRizeniKlavesnici::vOkne(const QObject *objekt) const {
  return objekt->isWidgetType() &&
         static_cast<const QWidget *>(objekt)->window() == &okno_ &&
         !qobject_cast<const QMenuBar *>(objekt);
}

bool TRizeniKlavesnici::eventFilter(QObject *objekt, QEvent *udalost) {
  const QEvent::Type typ = udalost->type();
  // A key let go while another window had the keyboard never reaches us.
  if (typ == QEvent::WindowDeactivate && objekt == &okno_) {
    sezeni_.hra().DrzKlavesu(-1, false);
    sezeni_.hra().DrzKlavesu(1, false);
    return false;
  }
  if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease)
    return false;
  const auto *klavesa = static_cast<const QKeyEvent *>(udalost);
  // Space launches a waiting ball wherever the focus is, as players expect.
  if (klavesa->key() == Qt::Key_Space && typ == QEvent::KeyPress &&
      vOkne(objekt) && !sezeni_.prehrava() &&
      sezeni_.hra().partie().stav() == TStavHry::Ceka) {
    if (!klavesa->isAutoRepeat())
      sezeni_.hra().Rozjed();
    return true;
  }
  if (klavesa->key() != Qt::Key_Left && klavesa->key() != Qt::Key_Right)
    return false;
  const bool stisk = typ == QEvent::KeyPress;
  // Presses count only in this window; a release wherever it lands, so no
  // arrow stays held.
  if (stisk && !vOkne(objekt))
    return false;
  if (!klavesa->isAutoRepeat())
    sezeni_.hra().DrzKlavesu(klavesa->key() == Qt::Key_Left ? -1 : 1, stisk);
  return sezeni_.hra().partie().bezi() && vOkne(objekt);
}
