// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// A cell of the grid, column and row from 1.
struct TBunkaMrizky {
  int sloupec;
  int radek;

  bool operator==(const TBunkaMrizky &) const = default;
};

// The editor's client area: the grid, painted from the level being edited as
// the game paints its field, and below it the palette and the brick chosen.
// Presses on a cell or a palette brick, and the cells a drag passes over, go
// to the handlers; presses elsewhere go on to the window.
class TPoleEditoru : public QWidget {
public:
  using StiskBunkyHandler =
      std::function<void(TBunkaMrizky bunka, Qt::MouseButton tlacitko)>;
  using TahHandler =
      std::function<void(TBunkaMrizky bunka, Qt::MouseButtons drzena)>;
  using StiskPaletyHandler =
      std::function<void(int kod, Qt::MouseButton tlacitko)>;

  // The grid is read at each paint, so it must outlive the widget.
  TPoleEditoru(const TMapa &mapa, QWidget *rodic);

  // The cell under a point of the widget; none off the grid.
  static std::optional<TBunkaMrizky> BunkaNa(QPoint bod);
  // The cells the pointer came onto going from `od` to `kam`, in the order
  // met, however far apart the window system reported the two points. The
  // one under `od` counts only if the pointer left it and came back.
  static std::vector<TBunkaMrizky> BunkyNaCeste(QPoint od, QPoint kam);

  // The brick shown as chosen, code 1 to 5.
  void ukazVybranou(int kod);
  // The cell's code in the grid has changed.
  void zmenaBunky(TBunkaMrizky bunka);
  // The whole grid has changed.
  void zmenaMrizky();

  void setOnStiskBunky(StiskBunkyHandler handler) {
    naStiskBunky_ = std::move(handler);
  }
  // The pointer came onto the cell with buttons held.
  void setOnTah(TahHandler handler) { naTah_ = std::move(handler); }
  void setOnStiskPalety(StiskPaletyHandler handler) {
    naStiskPalety_ = std::move(handler);
  }

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  const TMapa &mapa_;
  // Indexed by cell code: the empty cell, then the palette's bricks.
  std::array<QImage, Cihlobij::KodMax + 1> obrazky_;
  int vybrana_ = Cihlobij::KodPrazdna;
  QPoint posledni_; // the pointer's last position seen, where a drag goes on
  StiskBunkyHandler naStiskBunky_;
  TahHandler naTah_;
  StiskPaletyHandler naStiskPalety_;
};
