// SPDX-License-Identifier: GPL-3.0-or-later
// Holds another process up from outside, as a busy window system or a
// screenshot would: SIGSTOP for STOP_MS in every PERIOD_MS, on a monotonic
// schedule, until that process ends or this one is told to stop; it is always
// left running.
// Usage: cihlobij_hold_up PID STOP_MS PERIOD_MS

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/types.h>

namespace {

volatile std::sig_atomic_t konec = 0;

void naSignal(int) { konec = 1; }

timespec plus(timespec t, long ns) {
  t.tv_nsec += ns;
  while (t.tv_nsec >= 1'000'000'000L) {
    t.tv_nsec -= 1'000'000'000L;
    ++t.tv_sec;
  }
  return t;
}

// False once the process is gone.
bool posli(pid_t pid, int signal) {
  return kill(pid, signal) == 0 || errno != ESRCH;
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PID STOP_MS PERIOD_MS\n", argv[0]);
    return 2;
  }
  const auto pid = static_cast<pid_t>(std::atol(argv[1]));
  const long stop = std::atol(argv[2]) * 1'000'000L;
  const long perioda = std::atol(argv[3]) * 1'000'000L;
  if (pid <= 0 || stop <= 0 || perioda <= stop) {
    std::fprintf(stderr, "%s: bad arguments\n", argv[0]);
    return 2;
  }
  std::signal(SIGTERM, naSignal);
  std::signal(SIGINT, naSignal);

  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  while (!konec) {
    t = plus(t, perioda - stop);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) ==
               EINTR &&
           !konec) {
    }
    if (konec || !posli(pid, SIGSTOP))
      break;
    t = plus(t, stop);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) ==
           EINTR) {
    }
    if (!posli(pid, SIGCONT))
      break;
  }
  posli(pid, SIGCONT);
  return 0;
}
