// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;
class TSezeniHry;

// Space that launches a waiting ball, and arrow keys that steer the paddle,
// whichever control of the window has the focus (the menu bar aside): it tells
// the paddle which arrows are held (auto-repeats aside), and while the ball
// runs it keeps the arrows from moving the focus between the buttons. Installed
// on the application, so it sees every key event first.
class TRizeniKlavesnici : public QObject {
public:
  TRizeniKlavesnici(QWidget &okno, TSezeniHry &sezeni);

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  bool vOkne(const QObject *objekt) const;

  QWidget &okno_;
  TSezeniHry &sezeni_;
};
