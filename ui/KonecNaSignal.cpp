// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KonecNaSignal.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Ends of a socket pair: priSignalu writes to 0, the event loop reads from 1. Global, since a
// signal handler is given no object; -1 means not open.
int trubka[2] = {-1, -1};

void priSignalu(int) {
  const char bajt = 1;
  // Nothing else is safe here; a full pipe already says enough.
  [[maybe_unused]] const ssize_t zapsano = ::write(trubka[0], &bajt, 1);
}

} // namespace

TKonecNaSignal::TKonecNaSignal(QWidget *okno) : okno_(okno) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0,
                   trubka) != 0)
    return;
  oznamovatel_ = new QSocketNotifier(trubka[1], QSocketNotifier::Read, this);
  QObject::connect(oznamovatel_, &QSocketNotifier::activated, this, [this] {
    char bajty[16];
    // Reads until nothing is left, which the non-blocking socket reports at once, so several
    // waiting signals make one close.
    while (::read(trubka[1], bajty, sizeof bajty) > 0) {
    }
    okno_->close();
  });
  struct sigaction akce = {};
  akce.sa_handler = priSignalu;
  sigemptyset(&akce.sa_mask);
  akce.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &akce, nullptr);
  ::sigaction(SIGHUP, &akce, nullptr);
}

TKonecNaSignal::~TKonecNaSignal() {
  if (trubka[0] < 0)
    return;
  // Default handling returns before the ends are closed, so a later signal does not write to a
  // closed or reused descriptor.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
  ::close(trubka[0]);
  ::close(trubka[1]);
  trubka[0] = trubka[1] = -1;
}
