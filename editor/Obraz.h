// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <Qt>

#include <functional>

class TPlocha;

// An image control on a field: a rectangle, a visibility flag, a picture drawn
// at its own size from the top-left corner and cut off at the rectangle, and
// optional pointer handlers. It joins its field on top of everything created
// before it and leaves it when destroyed. A new control is visible and empty.
class TObraz {
public:
  using StiskHandler = std::function<void(Qt::MouseButton tlacitko)>;
  using TahHandler = std::function<void(Qt::MouseButtons drzena)>;

  explicit TObraz(TPlocha &plocha);
  ~TObraz();
  TObraz(const TObraz &) = delete;
  TObraz &operator=(const TObraz &) = delete;

  int left() const { return obdelnik_.left(); }
  int top() const { return obdelnik_.top(); }
  int width() const { return obdelnik_.width(); }
  int height() const { return obdelnik_.height(); }
  const QRect &obdelnik() const { return obdelnik_; }
  bool visible() const { return viditelny_; }
  const QImage &picture() const { return obrazek_; }

  void setLeft(int left);
  void setTop(int top);
  void moveTo(int left, int top);
  void setSize(int width, int height);
  void setVisible(bool viditelny);
  void setPicture(const QImage &obrazek);

  void setOnMouseDown(StiskHandler handler) { naStisk_ = std::move(handler); }
  // The pointer came onto this control with buttons held.
  void setOnMouseDrag(TahHandler handler) { naTah_ = std::move(handler); }
  const StiskHandler &onMouseDown() const { return naStisk_; }
  const TahHandler &onMouseDrag() const { return naTah_; }

private:
  void zmena(const QRect &oblast) const;

  TPlocha &plocha_;
  QRect obdelnik_;
  bool viditelny_ = true;
  QImage obrazek_;
  StiskHandler naStisk_;
  TahHandler naTah_;
};
