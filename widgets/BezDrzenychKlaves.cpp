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

// A held key repeats as a release and a press at the same moment; Qt does
// not always mark them as repeats when the program is busy, so the moments
// are compared too.
bool TBezDrzenychKlaves::eventFilter(QObject *, QEvent *udalost) {
  if (udalost->type() != QEvent::KeyPress &&
      udalost->type() != QEvent::KeyRelease)
    return false;
  const auto *klavesa = static_cast<const QKeyEvent *>(udalost);
  const int kod = klavesa->key();
  if (udalost->type() == QEvent::KeyRelease) {
    uvolneni_[kod] = klavesa->timestamp();
    return !stisknute_.contains(kod);
  }
  const auto uvolnena = uvolneni_.constFind(kod);
  const bool opakovani =
      klavesa->isAutoRepeat() ||
      (uvolnena != uvolneni_.constEnd() && *uvolnena == klavesa->timestamp());
  if (!opakovani) {
    stisknute_.insert(kod);
    return false;
  }
  return !stisknute_.contains(kod);
}
