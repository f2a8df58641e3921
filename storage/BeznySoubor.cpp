// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/BeznySoubor.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemovaChyba() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

QString neniBezny() {
  return QCoreApplication::translate("BeznySoubor", "neni to bezny soubor");
}

} // namespace

bool OtevriBeznySoubor(QFile &soubor, QString &proc) {
  const QByteArray cesta = QFile::encodeName(soubor.fileName());
  struct stat stav {};
  if (::stat(cesta.constData(), &stav) != 0) {
    proc = systemovaChyba();
    return false;
  }
  if (!S_ISREG(stav.st_mode)) {
    proc = neniBezny();
    return false;
  }
  // Non-blocking, so a FIFO swapped in since the look cannot hang the open.
  const int fd = ::open(cesta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    proc = systemovaChyba();
    return false;
  }
  if (::fstat(fd, &stav) != 0) {
    proc = systemovaChyba();
    ::close(fd);
    return false;
  }
  if (!S_ISREG(stav.st_mode)) {
    proc = neniBezny();
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!soubor.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    proc = soubor.errorString();
    ::close(fd);
    return false;
  }
  return true;
}
