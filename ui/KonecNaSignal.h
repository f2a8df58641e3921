// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// SIGTERM and SIGHUP (the session ending, `kill`) close the window as the
// player would, so what a closing window keeps is kept. The signal handler
// only writes a byte to a pipe; the event loop reads it.
// One at a time, for the program's main window.
class TKonecNaSignal : public QObject {
public:
  explicit TKonecNaSignal(QWidget *okno);
  ~TKonecNaSignal() override;
  TKonecNaSignal(const TKonecNaSignal &) = delete;
  TKonecNaSignal &operator=(const TKonecNaSignal &) = delete;

private:
  QWidget *okno_;
  QSocketNotifier *oznamovatel_ = nullptr;
};
