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

QString odkaz() {
  return QCoreApplication::translate("BeznySoubor",
                                     "je to symbolický odkaz, ne soubor");
}

} // namespace

bool OtevriBeznySoubor(QFile &soubor, QString &proc, TOdkazy odkazy) {
  const QByteArray cesta = QFile::encodeName(soubor.fileName());
  const bool sledovat = odkazy == TOdkazy::Sledovat;
  struct stat stav {};
  if ((sledovat ? ::stat(cesta.constData(), &stav)
                : ::lstat(cesta.constData(), &stav)) != 0) {
    proc = systemovaChyba();
    return false;
  }
  if (!S_ISREG(stav.st_mode)) {
    proc = S_ISLNK(stav.st_mode) ? odkaz() : neniBezny();
    return false;
  }
  // Non-blocking, so a FIFO swapped in since the look cannot hang the open;
  // and a link swapped in is not followed when links are not.
  const int fd = ::open(cesta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC |
                                               (sledovat ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    proc = !sledovat && errno == ELOOP ? odkaz() : systemovaChyba();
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
