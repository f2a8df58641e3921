// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// A window that belongs to another from the start but is built only when first
// used, so that building it never delays the first frame of its owner. Used
// like a pointer to it; the owner, as its parent, deletes it. `pripravit`, if
// given, is called once on the window just after it is built.
template <class T> class TOdlozene {
public:
  explicit TOdlozene(QWidget *rodic, std::function<void(T &)> pripravit = {})
      : TOdlozene([rodic] { return new T(rodic); }, std::move(pripravit)) {}
  // Built by `postav`, for a window that needs more than its parent.
  explicit TOdlozene(std::function<T *()> postav,
                     std::function<void(T &)> pripravit = {})
      : postav_(std::move(postav)), pripravit_(std::move(pripravit)) {}
  TOdlozene(const TOdlozene &) = delete;
  TOdlozene &operator=(const TOdlozene &) = delete;

  T *get() const {
    if (!okno_) {
      okno_ = postav_();
      if (pripravit_)
        pripravit_(*okno_);
    }
    return okno_;
  }
  T *operator->() const { return get(); }
  // Without building it.
  bool postaveno() const { return okno_ != nullptr; }

private:
  std::function<T *()> postav_;
  std::function<void(T &)> pripravit_;
  mutable T *okno_ = nullptr;
};
