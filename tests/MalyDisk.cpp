// SPDX-License-Identifier: GPL-3.0-or-later
#include "MalyDisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
// A remount sets these flags anew instead of adding to them, so zamkni passes them again to keep
// what the first mount had.
constexpr unsigned long Priznaky = MS_NOSUID | MS_NODEV;
}

TMalyDisk::TMalyDisk(const char *velikost) {
  const QByteArray kam = QFile::encodeName(dir_.path());
  pripojen_ = dir_.isValid() && ::mount("tmpfs", kam.constData(), "tmpfs",
                                        Priznaky, velikost) == 0;
  if (!pripojen_)
    proc_ = QStringLiteral("mounting a tmpfs: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

TMalyDisk::~TMalyDisk() {
  // This runs before dir_ is destroyed, so QTemporaryDir removes a plain folder, not a mount
  // point. MNT_DETACH takes the mount away even while a file on it is still open.
  if (pripojen_)
    ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

bool TMalyDisk::zaplnit(off_t nechatVolne) const {
  const int fd = ::open(QFile::encodeName(cesta("vypln")).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return false;
  const QByteArray blok(4096, 'v');
  off_t zapsano = 0;
  for (ssize_t n; (n = ::write(fd, blok.constData(), blok.size())) > 0;)
    zapsano += n;
  // The last few bytes a block would not take.
  while (::write(fd, "v", 1) > 0)
    ++zapsano;
  // errno still belongs to the single-byte write that failed, so it is tested first, before
  // ftruncate or fsync can change it.
  const bool plny = errno == ENOSPC &&
                    ::ftruncate(fd, zapsano - nechatVolne) == 0 &&
                    ::fsync(fd) == 0;
  ::close(fd);
  return plny;
}

bool TMalyDisk::zamkni() const {
  return ::mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr,
                 MS_REMOUNT | MS_RDONLY | Priznaky, nullptr) == 0;
}
