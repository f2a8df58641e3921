// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PoleEditoru.h"

#include "editor/ObrazkyPalety.h"
#include "editor/RozvrzeniEditoru.h"
#include "widgets/KresbaMrizky.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

using namespace Cihlobij;

namespace {

constexpr const TRozvrzeniEditoru &R = RozvrzeniEditoru;

QRect naPalete(QPoint misto) { return {misto, QSize(SirkaCihly, VyskaCihly)}; }

} // namespace

TPoleEditoru::TPoleEditoru(const TMapa &mapa, QWidget *rodic)
    : QWidget(rodic), mapa_(mapa) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // The pictures are made once here. Every code from the empty cell to KodMax gets its slot, since
  // painting looks them up by code without a check.
  obrazky_[KodPrazdna] = ObrazkyPalety::PrazdnaBunka();
  for (int kod = 1; kod <= KodMax; ++kod)
    obrazky_[kod] = ObrazkyPalety::Cihla(kod);
}

std::optional<TBunkaMrizky> TPoleEditoru::BunkaNa(QPoint bod) {
  // Negative points must go before the division, which rounds towards zero: x = -10 would
  // otherwise land in column 1.
  if (bod.x() < 0 || bod.y() < 0 || bod.x() >= Sloupcu * SirkaCihly ||
      bod.y() >= Radku * VyskaCihly)
    return std::nullopt;
  // Counted from 1: the point (120, 30) gives column 3, row 2.
  return TBunkaMrizky{bod.x() / SirkaCihly + 1, bod.y() / VyskaCihly + 1};
}

// Every pixel on the straight way, so that no cell is skipped.
std::vector<TBunkaMrizky> TPoleEditoru::BunkyNaCeste(QPoint od, QPoint kam) {
  const QPoint cesta = kam - od;
  // As many steps as pixels on the longer axis, so each moves at most one pixel either way. From
  // (40, 10) to (160, 10) the result is columns 2, 3 and 4 of row 1. A path of no length gives an
  // empty list.
  const int kroku = std::max(std::abs(cesta.x()), std::abs(cesta.y()));
  std::vector<TBunkaMrizky> bunky;
  std::optional<TBunkaMrizky> predtim = BunkaNa(od);
  for (int krok = 1; krok <= kroku; ++krok) {
    const double podil = static_cast<double>(krok) / kroku;
    const std::optional<TBunkaMrizky> bunka = BunkaNa(
        od + QPoint(qRound(cesta.x() * podil), qRound(cesta.y() * podil)));
    if (bunka == predtim)
      continue;
    // Points off the grid are remembered as no cell, so a pointer that leaves the grid and returns
    // to the same cell reports it again.
    predtim = bunka;
    if (bunka)
      bunky.push_back(*bunka);
  }
  return bunky;
}

void TPoleEditoru::ukazVybranou(int kod) {
  vybrana_ = kod;
  update(naPalete(R.vybranaCihla));
}

void TPoleEditoru::zmenaBunky(TBunkaMrizky bunka) {
  // Only schedules a repaint; the code itself is read from the map when painting, so the caller
  // changes the map and then calls this.
  update(KresbaMrizky::Bunka(bunka.sloupec, bunka.radek));
}

void TPoleEditoru::zmenaMrizky() {
  update(QRect(0, 0, Sloupcu * SirkaCihly, Radku * VyskaCihly));
}

// The rest of the area shows the window's own background.
void TPoleEditoru::paintEvent(QPaintEvent *event) {
  QPainter malir(this);
  const QRect oblast = event->rect();
  KresbaMrizky::Mrizka(malir, oblast, [this](int c, int r) {
    // The code is used directly as an index, so the map may hold only codes 0 to KodMax.
    return &obrazky_[mapa_[IndexBunky(c, r)]];
  });
  for (int kod = 1; kod <= KodMax; ++kod)
    KresbaMrizky::Obrazek(malir, oblast, naPalete(R.paleta[kod]),
                          obrazky_[kod]);
  // Until ukazVybranou() is called this shows the empty cell.
  KresbaMrizky::Obrazek(malir, oblast, naPalete(R.vybranaCihla),
                        obrazky_[vybrana_]);
}

// A move with buttons held is a drag, from where the pointer was last seen.
void TPoleEditoru::mouseMoveEvent(QMouseEvent *event) {
  const QPoint bod = event->position().toPoint();
  if (event->buttons() != Qt::NoButton && naTah_)
    for (const TBunkaMrizky &bunka : BunkyNaCeste(posledni_, bod))
      naTah_(bunka, event->buttons());
  // Kept up to date without buttons too, which mouse tracking makes possible, so the next path
  // starts where the pointer really was.
  posledni_ = bod;
}

// The chosen brick's picture takes a press and does nothing with it; a drag
// begun there still paints the cells it reaches.
void TPoleEditoru::mousePressEvent(QMouseEvent *event) {
  // A drag starts from the press, so the pressed cell is not reported a second time by the first
  // move.
  posledni_ = event->position().toPoint();
  if (const std::optional<TBunkaMrizky> bunka = BunkaNa(posledni_)) {
    if (naStiskBunky_)
      naStiskBunky_(*bunka, event->button());
    return;
  }
  for (int kod = 1; kod <= KodMax; ++kod)
    if (naPalete(R.paleta[kod]).contains(posledni_)) {
      if (naStiskPalety_)
        naStiskPalety_(kod, event->button());
      return;
    }
  // Mouse events arrive accepted; ignoring one passes it on to the parent widget.
  if (!naPalete(R.vybranaCihla).contains(posledni_))
    event->ignore();
}
