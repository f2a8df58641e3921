// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/BeznySoubor.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TChyba nelze(const QFile &soubor, QString proc) {
  return {TDruhChyby::NelzeOtevrit, soubor.fileName(), std::move(proc)};
}

// Reads errno, so it must run before any other call that can change it.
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

// Checks the path, opens it, then checks the descriptor and hands it to `soubor`, which must
// already carry its file name. Each failure returns with no descriptor left open.
TVysledek<void> OtevriBeznySoubor(QFile &soubor, TOdkazy odkazy) {
  const QByteArray cesta = QFile::encodeName(soubor.fileName());
  const bool sledovat = odkazy == TOdkazy::Sledovat;
  struct stat stav {};
  if ((sledovat ? ::stat(cesta.constData(), &stav)
                : ::lstat(cesta.constData(), &stav)) != 0)
    return nelze(soubor, systemovaChyba());
  // Only lstat can report a link here, as stat has already gone through it.
  if (!S_ISREG(stav.st_mode))
    return nelze(soubor, S_ISLNK(stav.st_mode) ? odkaz() : neniBezny());
  // Non-blocking, so a FIFO swapped in since the look cannot hang the open;
  // and a link swapped in is not followed when links are not.
  const int fd = ::open(cesta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC |
                                               (sledovat ? 0 : O_NOFOLLOW));
  // With O_NOFOLLOW, ELOOP means the name itself became a link; when links are followed it means
  // too many of them, so the system's words stand.
  if (fd < 0)
    return nelze(soubor,
                 !sledovat && errno == ELOOP ? odkaz() : systemovaChyba());
  if (::fstat(fd, &stav) != 0) {
    // Taken before close, which may overwrite errno.
    const QString proc = systemovaChyba();
    ::close(fd);
    return nelze(soubor, proc);
  }
  if (!S_ISREG(stav.st_mode)) {
    ::close(fd);
    return nelze(soubor, neniBezny());
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // On success `soubor` owns the descriptor and closes it; on failure it is still ours to close.
  if (!soubor.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nelze(soubor, soubor.errorString());
  }
  return {};
}
