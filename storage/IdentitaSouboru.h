// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Which file a name leads to and in what state, as the system tells it: a
// file replaced or written to since gets another identity, so what was found
// out from its contents may be kept under it.
struct TIdentitaSouboru {
  std::uint64_t zarizeni = 0;
  std::uint64_t inode = 0;
  std::int64_t velikost = 0;
  std::int64_t zmenenoNs = 0; // contents changed (mtime)
  std::int64_t stavNs = 0;    // contents or entry changed (ctime)

  bool operator==(const TIdentitaSouboru &) const = default;
};

// Of the file the path leads to after symlinks; nothing when there is none.
std::optional<TIdentitaSouboru> IdentitaSouboru(const QString &cesta);
// Of an open file.
std::optional<TIdentitaSouboru> IdentitaSouboru(int fd);
// The clock files are stamped by, now (ns). It ticks every few milliseconds:
// a file whose stamp is not older may still change and keep it, so what is
// read of it now cannot be known by its identity.
std::int64_t CasZmenNs();
