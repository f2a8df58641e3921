// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BezDrzenychKlaves.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

TBezDrzenychKlaves::TBezDrzenychKlaves(std::chrono::milliseconds odklad,
                                       QObject *rodic)
    : QObject(rodic), odklad_(new QTimer(this)) {
  odklad_->setObjectName(QStringLiteral("odkladKlaves"));
  odklad_->setSingleShot(true);
  odklad_->setInterval(odklad);
  if (odklad.count() > 0)
    odklad_->start();
  QCoreApplication::instance()->installEventFilter(this);
}

TBezDrzenychKlaves::~TBezDrzenychKlaves() {
  QCoreApplication::instance()->removeEventFilter(this);
}

// A held key repeats as a release and a press at the same moment; Qt does
// not always mark them as repeats when the program is busy, so the moments
// are compared too. Only a fresh press after the grace time lets a key
// through, and its repeats and release with it.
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
  if (!opakovani && !odklad_->isActive()) {
    stisknute_.insert(kod);
    return false;
  }
  return !stisknute_.contains(kod);
}
