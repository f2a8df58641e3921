// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PauzaPriOdchodu.h"

#include "game/Hra.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

TPauzaPriOdchodu::TPauzaPriOdchodu(QWidget &okno, THra &hra)
    : okno_(okno), hra_(hra) {
  connect(qApp, &QGuiApplication::focusWindowChanged, this,
          &TPauzaPriOdchodu::fokus);
}

// No window of ours has the focus once another application took it; but
// neither has any when one of ours closed and nothing gave the focus on
// (without a window manager).
void TPauzaPriOdchodu::fokus(QWindow *fokus) {
  const bool zavreno = !fokus && predtim_ && !predtim_->isVisible();
  predtim_ = fokus;
  if (!priOdchodu_ || zavreno || !hra_.partie().bezi() ||
      fokus == okno_.windowHandle())
    return;
  if (!nase(fokus) || proVlastniOkna_)
    hra_.Pozastav();
}

bool TPauzaPriOdchodu::nase(const QWindow *fokus) const {
  if (!fokus)
    return false;
  for (QWidget *okno : QApplication::topLevelWidgets()) {
    if (okno->windowHandle() != fokus)
      continue;
    for (const QWidget *w = okno; w; w = w->parentWidget())
      if (w == &okno_)
        return true;
  }
  return false;
}
