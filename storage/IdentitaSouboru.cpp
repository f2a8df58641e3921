// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/IdentitaSouboru.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace {

// Widened before multiplying, so the product is 64-bit: 2 s and 5 ns give 2000000005.
std::int64_t ns(const timespec &cas) {
  return static_cast<std::int64_t>(cas.tv_sec) * 1'000'000'000 + cas.tv_nsec;
}

// Both overloads build their result here, so a path and a descriptor of one unchanged file compare
// equal.
TIdentitaSouboru identita(const struct stat &stav) {
  return {static_cast<std::uint64_t>(stav.st_dev),
          static_cast<std::uint64_t>(stav.st_ino),
          static_cast<std::int64_t>(stav.st_size), ns(stav.st_mtim),
          ns(stav.st_ctim)};
}

} // namespace

std::optional<TIdentitaSouboru> IdentitaSouboru(const QString &cesta) {
  struct stat stav {};
  if (::stat(QFile::encodeName(cesta).constData(), &stav) != 0)
    return std::nullopt;
  return identita(stav);
}

std::optional<TIdentitaSouboru> IdentitaSouboru(int fd) {
  struct stat stav {};
  if (::fstat(fd, &stav) != 0)
    return std::nullopt;
  return identita(stav);
}

// The coarse clock stands at the last tick; a finer one would run ahead of the stamps and make a
// file just written look older.
std::int64_t CasZmenNs() {
  timespec ted{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &ted);
  return ns(ted);
}
