// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

#include <functional>
#include <vector>

class QPainter;
class TObraz;

// The controls placed in one window, in creation order: later ones lie above
// earlier ones, for drawing and for the pointer alike.
class TPlocha {
public:
  using ZmenaHandler = std::function<void(const QRect &oblast)>;

  TPlocha() = default;
  TPlocha(const TPlocha &) = delete;
  TPlocha &operator=(const TPlocha &) = delete;

  // Told of every area whose look has changed, to repaint it.
  void setOnChange(ZmenaHandler handler) { priZmene_ = std::move(handler); }

  // A press goes to the topmost shown control under the point; a control
  // without a press handler swallows it. False when no control lies there, so
  // the window's own handler gets it.
  bool stiskMysi(QPoint bod, Qt::MouseButton tlacitko) const;
  // The pointer went from `od` to `kam` with buttons held. Each control it
  // came onto on the way gets the drag, as the topmost one there, however far
  // apart the window system reported the two points.
  void tahMysi(QPoint od, QPoint kam, Qt::MouseButtons drzena) const;

  void kresli(QPainter &malir, const QRect &oblast) const;

  const std::vector<TObraz *> &obrazy() const { return obrazy_; }

private:
  friend class TObraz;
  void pridej(TObraz *obraz);
  void odeber(TObraz *obraz);
  void zmena(const QRect &oblast) const;
  const TObraz *navrchu(QPoint bod) const;

  std::vector<TObraz *> obrazy_;
  ZmenaHandler priZmene_;
};
