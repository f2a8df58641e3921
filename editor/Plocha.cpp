// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Plocha.h"

#include "editor/Obraz.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

// The list does not own the controls; its order is their stacking, so a new one goes on top.
void TPlocha::pridej(TObraz *obraz) { obrazy_.push_back(obraz); }

void TPlocha::odeber(TObraz *obraz) {
  auto it = std::find(obrazy_.begin(), obrazy_.end(), obraz);
  if (it != obrazy_.end())
    obrazy_.erase(it);
}

void TPlocha::zmena(const QRect &oblast) const {
  if (priZmene_ && !oblast.isEmpty())
    priZmene_(oblast);
}

const TObraz *TPlocha::navrchu(QPoint bod) const {
  // Bounds compared inline: an out-of-line QRect::contains for each of the
  // ~275 controls was most of the cost of a pointer move over a level.
  for (auto it = obrazy_.rbegin(); it != obrazy_.rend(); ++it) {
    const QRect &r = (*it)->obdelnik();
    // QRect's right and bottom are the last pixels inside, hence <=. A control with no width has
    // right one less than left and is never hit.
    if ((*it)->visible() && bod.x() >= r.left() && bod.x() <= r.right() &&
        bod.y() >= r.top() && bod.y() <= r.bottom())
      return *it;
  }
  return nullptr;
}

bool TPlocha::stiskMysi(QPoint bod, Qt::MouseButton tlacitko) const {
  const TObraz *obraz = navrchu(bod);
  if (!obraz)
    return false;
  // Tested first because calling an empty std::function throws.
  if (obraz->onMouseDown())
    obraz->onMouseDown()(tlacitko);
  return true;
}

void TPlocha::tahMysi(QPoint od, QPoint kam, Qt::MouseButtons drzena) const {
  const QPoint cesta = kam - od;
  // One step per pixel of the longer axis: from (0, 0) to (10, 4) takes 10 steps, the fifth at (5,
  // 2). With no movement the loop never runs, so nothing is divided by zero.
  const int kroku = std::max(std::abs(cesta.x()), std::abs(cesta.y()));
  // The control under the start counts as already met and gets no drag until the pointer has left
  // it and returned.
  const TObraz *predtim = navrchu(od);
  for (int krok = 1; krok <= kroku; ++krok) {
    const double podil = static_cast<double>(krok) / kroku;
    const TObraz *obraz = navrchu(
        od + QPoint(qRound(cesta.x() * podil), qRound(cesta.y() * podil)));
    if (obraz == predtim)
      continue;
    // Remembered even when null or without a handler, so coming back over a gap counts as a new
    // arrival.
    predtim = obraz;
    if (obraz && obraz->onMouseDrag())
      obraz->onMouseDrag()(drzena);
  }
}

void TPlocha::kresli(QPainter &malir, const QRect &oblast) const {
  for (const TObraz *obraz : obrazy_) {
    if (!obraz->visible())
      continue;
    if (obraz->picture().isNull())
      continue;
    // The picture keeps its own size and is cut off at the control's edges.
    const QImage &obrazek = obraz->picture();
    const QRect kresba(obraz->obdelnik().topLeft(),
                       QSize(std::min(obraz->width(), obrazek.width()),
                             std::min(obraz->height(), obrazek.height())));
    // Tested on the part really drawn, which may be smaller than the control.
    if (!kresba.intersects(oblast))
      continue;
    malir.drawImage(kresba.topLeft(), obrazek,
                    QRect(QPoint(0, 0), kresba.size()));
  }
}
