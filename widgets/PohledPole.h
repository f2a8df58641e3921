// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Pole.h"

#include <QElapsedTimer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class TObrazkyHry;

// Paints the field as the rules hold it: the ball, the paddle and the bricks
// from their pictures, and a message band over them. The field keeps its
// 4 : 3 shape at any widget size, scaled by whole pixels where it can and
// centred between black bars. Pointer moves over the field reach the handler
// in field coordinates; the widget itself steers nothing.
class TPohledPole : public QWidget {
public:
  using PohybHandler = std::function<void(int x, int y)>;

  // Where a message is drawn: between the lowest brick row and the ball at
  // its start, so it covers no brick of a waiting level.
  static constexpr QRect OblastZpravy{100, 432, 600, 84};

  // The pictures are read at each paint, so they must outlive the widget.
  TPohledPole(const TObrazkyHry &obrazky, QWidget *rodic);

  QSize sizeHint() const override;

  // The state to paint from now on; only what differs from the last one is
  // repainted.
  void ukaz(const TPole &pole);
  // Other pictures, or the same ones read anew: everything is repainted.
  void setObrazky(const TObrazkyHry &obrazky);
  // Before the first game the ball and the paddle are not shown.
  void ukazMicekAPlosinu(bool ukazat);

  // A heading and a line below it; two empty texts show nothing.
  void setZprava(const QString &nadpis, const QString &rada);
  const QString &nadpis() const { return nadpis_; }
  const QString &rada() const { return rada_; }

  void setOnPohyb(PohybHandler handler) { naPohyb_ = std::move(handler); }
  // A left click on the field, not on the bars beside it.
  void setOnKlik(std::function<void()> handler) {
    naKlik_ = std::move(handler);
  }
  // The pointer's shape over the widget.
  void setKurzor(Qt::CursorShape tvar);
  // At most this many repaints a second, the screen's own rate: the changes
  // of the steps between two frames are painted together. 0, as made: each
  // change is painted at once.
  void setSnimkuZaSekundu(int snimku);

  // Where the field lies in the widget.
  QRect oblastPole() const;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  struct TMeritko {
    qreal s = 1;
    QPointF posun; // the field's top-left in the widget, whole pixels
  };
  TMeritko meritko() const;
  void prekresli(const QRect &oblast); // in field pixels
  void odesliSnimek();
  void kresliPole(QPainter &malir, const QRect &oblast) const;
  void kresliZpravu(QPainter &malir) const;

  const TObrazkyHry *obrazky_;
  std::optional<TPole> pole_; // what is shown, to compare the next one with
  bool micekAPlosina_ = false;
  QString nadpis_;
  QString rada_;
  PohybHandler naPohyb_;
  std::function<void()> naKlik_;
  int msNaSnimek_ = 0;
  QRegion cekajici_; // changed since the last frame, in widget pixels
  QTimer snimek_;
  QElapsedTimer odSnimku_;
};
