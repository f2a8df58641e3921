// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PohledPole.h"

#include "storage/ObrazkyHry.h"
#include "widgets/KresbaMrizky.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Cihlobij;

namespace {

QRect naQRect(const TObdelnik &r) { return {r.x, r.y, r.w, r.h}; }

// A cell looks different when it is shown or hidden, or shown with another
// code; the hits a brick has left do not show.
bool jinak(const TBunka &a, const TBunka &b) {
  return a.pevna() != b.pevna() || (b.pevna() && a.kod != b.kod);
}

} // namespace

TPohledPole::TPohledPole(const TObrazkyHry &obrazky, QWidget *rodic)
    : QWidget(rodic), obrazky_(&obrazky) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setMinimumSize(SirkaPole / 4, VyskaPole / 4);
  // Every pixel is painted, the bars included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  snimek_.setSingleShot(true);
  snimek_.setTimerType(Qt::PreciseTimer);
  connect(&snimek_, &QTimer::timeout, this, &TPohledPole::odesliSnimek);
}

void TPohledPole::setSnimkuZaSekundu(int snimku) {
  msNaSnimek_ = snimku > 0 ? (1000 + snimku - 1) / snimku : 0;
}

QSize TPohledPole::sizeHint() const { return {SirkaPole, VyskaPole}; }

void TPohledPole::ukaz(const TPole &pole) {
  if (!pole_) {
    pole_ = pole;
    update();
    return;
  }
  const TPole &bylo = *pole_;
  if (micekAPlosina_) {
    if (bylo.micek() != pole.micek()) {
      prekresli(naQRect(bylo.micek()));
      prekresli(naQRect(pole.micek()));
    }
    if (bylo.plosina() != pole.plosina()) {
      prekresli(naQRect(bylo.plosina()));
      prekresli(naQRect(pole.plosina()));
    }
  }
  for (int c = 1; c <= Sloupcu; ++c)
    for (int r = 1; r <= Radku; ++r)
      if (jinak(bylo.bunka(c, r), pole.bunka(c, r)))
        prekresli(KresbaMrizky::Bunka(c, r));
  pole_ = pole;
}

// Told again after every change; only other pictures are drawn anew.
void TPohledPole::setObrazky(const TObrazkyHry &obrazky) {
  if (obrazky_ == &obrazky)
    return;
  obrazky_ = &obrazky;
  update();
}

void TPohledPole::ukazMicekAPlosinu(bool ukazat) {
  if (ukazat == micekAPlosina_)
    return;
  micekAPlosina_ = ukazat;
  if (pole_) {
    prekresli(naQRect(pole_->micek()));
    prekresli(naQRect(pole_->plosina()));
  }
}

void TPohledPole::setZprava(const QString &nadpis, const QString &rada) {
  if (nadpis == nadpis_ && rada == rada_)
    return;
  nadpis_ = nadpis;
  rada_ = rada;
  prekresli(OblastZpravy);
}

// Set only on a change: every step of the ball in play asks.
void TPohledPole::setKurzor(Qt::CursorShape tvar) {
  if (tvar == cursor().shape())
    return;
  if (tvar == Qt::ArrowCursor)
    unsetCursor();
  else
    setCursor(tvar);
}

// The largest scale that fits, the field centred on whole pixels so that a
// whole-number scale keeps every picture crisp.
TPohledPole::TMeritko TPohledPole::meritko() const {
  const qreal s = std::min(static_cast<qreal>(width()) / SirkaPole,
                           static_cast<qreal>(height()) / VyskaPole);
  return {s, QPointF(std::floor((width() - SirkaPole * s) / 2),
                     std::floor((height() - VyskaPole * s) / 2))};
}

QRect TPohledPole::oblastPole() const {
  const TMeritko m = meritko();
  return QRectF(m.posun, QSizeF(SirkaPole * m.s, VyskaPole * m.s))
      .toAlignedRect();
}

// A field area to the widget pixels it covers. At a fractional scale a
// picture's edge pixel may land one pixel further, so the area grows by one
// to leave no stale seam.
void TPohledPole::prekresli(const QRect &oblast) {
  if (oblast.isEmpty())
    return;
  const TMeritko m = meritko();
  QRect okno = QRectF(m.posun + QPointF(oblast.topLeft()) * m.s,
                      QSizeF(oblast.size()) * m.s)
                   .toAlignedRect();
  if (m.s != std::floor(m.s))
    okno.adjust(-1, -1, 1, 1);
  if (msNaSnimek_ == 0)
    return update(okno);
  cekajici_ += okno;
  if (snimek_.isActive())
    return;
  const qint64 uplynulo =
      odSnimku_.isValid() ? odSnimku_.elapsed() : qint64{msNaSnimek_};
  if (uplynulo >= msNaSnimek_)
    odesliSnimek();
  else
    snimek_.start(static_cast<int>(msNaSnimek_ - uplynulo));
}

// A frame: everything changed since the last one, painted together.
void TPohledPole::odesliSnimek() {
  update(cekajici_);
  cekajici_ = QRegion();
  odSnimku_.start();
}

// Each changed piece on its own: a frame's pieces may lie far apart, the ball
// near the top and the paddle at the bottom.
void TPohledPole::paintEvent(QPaintEvent *event) {
  QPainter malir(this);
  const TMeritko m = meritko();
  for (const QRect &kus : event->region()) {
    malir.resetTransform();
    malir.setClipRect(kus);
    malir.fillRect(kus, Qt::black);
    // No smooth transform: at whole-number scales pictures grow pixel by
    // pixel.
    malir.translate(m.posun);
    malir.scale(m.s, m.s);
    const QRect oblast =
        malir.transform().inverted().mapRect(QRectF(kus)).toAlignedRect() &
        QRect(0, 0, SirkaPole, VyskaPole);
    if (oblast.isEmpty())
      continue;
    kresliPole(malir, oblast);
    if ((!nadpis_.isEmpty() || !rada_.isEmpty()) &&
        oblast.intersects(OblastZpravy))
      kresliZpravu(malir);
  }
}

// Paddle, ball, then the bricks over them.
void TPohledPole::kresliPole(QPainter &malir, const QRect &oblast) const {
  if (!pole_)
    return;
  if (micekAPlosina_) {
    KresbaMrizky::Obrazek(malir, oblast, naQRect(pole_->plosina()),
                          obrazky_->plosina());
    KresbaMrizky::Obrazek(malir, oblast, naQRect(pole_->micek()),
                          obrazky_->micek());
  }
  KresbaMrizky::Mrizka(malir, oblast, [this](int c, int r) -> const QImage * {
    const TBunka &bunka = pole_->bunka(c, r);
    return bunka.pevna() ? &obrazky_->cihla(bunka.kod) : nullptr;
  });
}

// White on a translucent dark band: readable on the black background and on
// whatever the band covers.
void TPohledPole::kresliZpravu(QPainter &malir) const {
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
  // A hint of more lines: each on its own, cut short if too long.
  QStringList radky;
  for (const QString &radek : rada_.split(QLatin1Char('\n')))
    radky << QFontMetrics(pismo).elidedText(radek, Qt::ElideRight,
                                            vnitrek.width());
  malir.drawText(vnitrek.adjusted(0, vyskaNadpisu, 0, 0), Qt::AlignCenter,
                 radky.join(QLatin1Char('\n')));
}

// Every move counts, with buttons held or not; the rules decide which of them
// steer the paddle. Moves over the bars go on to the window.
void TPohledPole::mouseMoveEvent(QMouseEvent *event) {
  const TMeritko m = meritko();
  const QPointF bod = (event->position() - m.posun) / m.s;
  const int x = static_cast<int>(std::floor(bod.x()));
  const int y = static_cast<int>(std::floor(bod.y()));
  if (x < 0 || y < 0 || x >= SirkaPole || y >= VyskaPole) {
    event->ignore();
    return;
  }
  if (naPohyb_)
    naPohyb_(x, y);
}

void TPohledPole::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton || !naKlik_ ||
      !oblastPole().contains(event->position().toPoint())) {
    event->ignore();
    return;
  }
  naKlik_();
}
