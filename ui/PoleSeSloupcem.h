// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <vector>

// The main window's client: the field fills all of it but the column at the
// right, and the column's labels and buttons keep their places relative to
// the field's right edge, whatever size the window is given.
class TPoleSeSloupcem : public QWidget {
public:
  explicit TPoleSeSloupcem(QWidget *rodic);

  // The field, placed at once for the client's present size.
  void setPole(QWidget *pole);
  // A control at its designed place in the column.
  void pridejDoSloupce(QWidget *prvek);
  // Where the column ends: no text may run past it.
  int konecSloupce() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void resizeEvent(QResizeEvent *udalost) override;

private:
  void rozmisti();

  QWidget *pole_ = nullptr;
  std::vector<QWidget *> sloupec_;
};
