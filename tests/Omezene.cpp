// SPDX-License-Identifier: GPL-3.0-or-later
#include "Omezene.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define CIHLOBIJ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CIHLOBIJ_ASAN 1
#endif
#endif

namespace {

#ifdef CIHLOBIJ_ASAN
void omezPamet(long) {}
#else
// kB this process maps now.
long namapovanoKB() {
  QFile stav(QStringLiteral("/proc/self/status"));
  if (!stav.open(QIODevice::ReadOnly))
    return -1;
  // From "VmSize:  300000 kB", mid(7) drops the label, trimmed the padding, and the first field is
  // 300000.
  for (const QByteArray &radek : stav.readAll().split('\n'))
    if (radek.startsWith("VmSize:"))
      return radek.mid(7).trimmed().split(' ').value(0).toLong();
  return -1;
}

void omezPamet(long pametMB) {
  const long kB = namapovanoKB();
  if (kB < 0)
    ::_exit(4);
  rlimit mez{};
  ::getrlimit(RLIMIT_AS, &mez);
  // RLIMIT_AS counts the whole address space, with what the fork inherited, so the allowance goes
  // on top: 300000 kB mapped and 200 MB more give 504800 kB, or 516915200 bytes. The soft limit
  // may not exceed the hard one, hence the min.
  mez.rlim_cur =
      std::min(mez.rlim_max, static_cast<rlim_t>(kB + pametMB * 1024) * 1024);
  if (::setrlimit(RLIMIT_AS, &mez) != 0)
    ::_exit(4);
}
#endif

void zapisVse(int fd, const std::string &text) {
  std::size_t hotovo = 0;
  // A pipe may take just part of the text, so the rest is offered again. An error other than EINTR
  // ends the writing without a report.
  while (hotovo < text.size()) {
    const ssize_t n = ::write(fd, text.data() + hotovo, text.size() - hotovo);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    hotovo += static_cast<std::size_t>(n);
  }
}

} // namespace

TPotomek VOmezenemPotomku(const std::function<std::string()> &ukol,
                          unsigned sekund, long pametMB) {
  int roura[2];
  if (::pipe(roura) != 0)
    return {false, {}, std::string("pipe: ") + std::strerror(errno)};
  // Nothing buffered may be written twice, once by each process.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0)
    return {false, {}, std::string("fork: ") + std::strerror(errno)};
  if (pid == 0) {
    ::close(roura[0]);
    ::alarm(sekund);
    // Set after the fork, so the limit binds the child and not the test runner.
    omezPamet(pametMB);
    int kod = 0;
    // Nothing may escape into the test runner's copy in this process.
    try {
      zapisVse(roura[1], ukol());
    } catch (...) {
      // The parent turns code 3 into its "threw an exception" text; std::bad_alloc from the memory
      // limit ends up here.
      kod = 3;
    }
    ::_exit(kod);
  }
  ::close(roura[1]);
  TPotomek potomek;
  char blok[4096];
  // The pipe is drained before waitpid: a child with more output than the pipe holds would block
  // in write and not exit. End of file can come because the parent has closed its own writing end.
  for (;;) {
    const ssize_t n = ::read(roura[0], blok, sizeof blok);
    if (n > 0)
      potomek.vystup.append(blok, static_cast<std::size_t>(n));
    else if (n == 0 || errno != EINTR)
      break;
  }
  ::close(roura[0]);
  int stav = 0;
  while (::waitpid(pid, &stav, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(stav)) {
    potomek.proc = WTERMSIG(stav) == SIGALRM
                       ? "still running after " + std::to_string(sekund) + " s"
                       : std::string("killed by ") + strsignal(WTERMSIG(stav));
  } else if (WEXITSTATUS(stav) == 3) {
    potomek.proc = "threw an exception (out of memory?)";
  } else if (WEXITSTATUS(stav) != 0) {
    potomek.proc = "exit code " + std::to_string(WEXITSTATUS(stav));
  } else {
    potomek.dobehl = true;
  }
  return potomek;
}
