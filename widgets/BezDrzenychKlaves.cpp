// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BezDrzenychKlaves.h"

#include <QCoreApplication>
#include <QKeyEvent>

TBezDrzenychKlaves::TBezDrzenychKlaves() {
  QCoreApplication::instance()->installEventFilter(this);
}

TBezDrzenychKlaves::~TBezDrzenychKlaves() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool TBezDrzenychKlaves::eventFilter(QObject *, QEvent *udalost) {
  if (udalost->type() != QEvent::KeyPress &&
      udalost->type() != QEvent::KeyRelease)
    return false;
  const auto *klavesa = static_cast<const QKeyEvent *>(udalost);
  if (udalost->type() == QEvent::KeyRelease) {
    if (!klavesa->isAutoRepeat() && !stisknute_.contains(klavesa->key()))
      return true;
    if (!klavesa->isAutoRepeat())
      stisknute_.remove(klavesa->key());
    return false;
  }
  if (!klavesa->isAutoRepeat()) {
    stisknute_.insert(klavesa->key());
    return false;
  }
  return !stisknute_.contains(klavesa->key());
}
