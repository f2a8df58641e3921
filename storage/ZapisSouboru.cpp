// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ZapisSouboru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZapisSouboru {

namespace {

// Levels, scores and settings are the player's, readable by others as any
// file they make.
constexpr mode_t Prava = 0644;

QString systemovaChyba(int cislo) {
  return QString::fromLocal8Bit(std::strerror(cislo));
}

TChyba selhalo(const QByteArray &cil, QString proc) {
  return {TDruhChyby::NelzeZapsat, QFile::decodeName(cil), std::move(proc)};
}

TChyba selhaloSystemu(const QByteArray &cil) {
  return selhalo(cil, systemovaChyba(errno));
}

TChyba obsazeno(const QByteArray &cil) {
  return {TDruhChyby::Obsazeno, QFile::decodeName(cil), {}};
}

// The temporary file, removed unless it got its name.
class TDocasny {
public:
  explicit TDocasny(const QByteArray &vzor) : cesta_(vzor) {
    fd_ = ::mkostemp(cesta_.data(), O_CLOEXEC);
  }
  ~TDocasny() {
    zavri();
    if (!prejmenovan_)
      ::unlink(cesta_.constData());
  }
  TDocasny(const TDocasny &) = delete;
  TDocasny &operator=(const TDocasny &) = delete;

  bool otevren() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const char *cesta() const { return cesta_.constData(); }
  void prejmenovan() { prejmenovan_ = true; }
  // A close can report a failed write the calls before it did not.
  bool zavri() {
    if (fd_ < 0)
      return true;
    const int vysledek = ::close(fd_);
    fd_ = -1;
    return vysledek == 0;
  }

private:
  QByteArray cesta_;
  int fd_ = -1;
  bool prejmenovan_ = false;
};

bool zapisVse(int fd, const QByteArray &data) {
  const char *zbytek = data.constData();
  qint64 zbyva = data.size();
  while (zbyva > 0) {
    const ssize_t zapsano = ::write(fd, zbytek, static_cast<size_t>(zbyva));
    if (zapsano < 0 && errno == EINTR)
      continue;
    if (zapsano < 0)
      return false;
    if (zapsano == 0) {
      errno = ENOSPC;
      return false;
    }
    zbytek += zapsano;
    zbyva -= zapsano;
  }
  return true;
}

// The renamed entry must outlive a crash too.
void synchronizujSlozku(const QByteArray &slozka) {
  const int fd = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  ::fsync(fd);
  ::close(fd);
}

// The temporary file's name beside the target's; mkostemp fills the X's with
// letters and digits.
QByteArray vzorDocasneho(const QFileInfo &cil) {
  return QFile::encodeName(cil.absolutePath()) + "/." +
         QFile::encodeName(cil.fileName()) + ".XXXXXX";
}

// Written whole, on the disk and closed, under a temporary name beside the
// target; then `zverejni` gives it the name.
template <typename Zverejneni>
TVysledek<void> zapis(const QString &cesta, const QByteArray &data,
                      Zverejneni zverejni) {
  const QFileInfo info(cesta);
  const QByteArray slozka = QFile::encodeName(info.absolutePath());
  const QByteArray cil = QFile::encodeName(info.absoluteFilePath());
  TDocasny docasny(vzorDocasneho(info));
  if (!docasny.otevren())
    return selhaloSystemu(cil);
  if (!zapisVse(docasny.fd(), data) || ::fchmod(docasny.fd(), Prava) != 0 ||
      ::fsync(docasny.fd()) != 0)
    return selhaloSystemu(cil);
  struct stat stav {};
  if (::fstat(docasny.fd(), &stav) != 0)
    return selhaloSystemu(cil);
  // The files written are far below 2 GiB: the count fits the plural's int.
  const int bajtu = static_cast<int>(data.size());
  if (stav.st_size != data.size())
    return selhalo(cil, QCoreApplication::translate("ZapisSouboru",
                                                    "zapsáno %1 z %n bajtů",
                                                    nullptr, bajtu)
                            .arg(stav.st_size));
  if (!docasny.zavri())
    return selhaloSystemu(cil);
  const TVysledek<void> vysledek = zverejni(docasny.cesta(), cil);
  if (vysledek.ok()) {
    docasny.prejmenovan();
    synchronizujSlozku(slozka);
  }
  return vysledek;
}

} // namespace

TVysledek<void> Nahrad(const QString &cesta, const QByteArray &data) {
  return zapis(
      cesta, data,
      [](const char *docasny, const QByteArray &cil) -> TVysledek<void> {
        struct stat stav {};
        if (::lstat(cil.constData(), &stav) == 0 && !S_ISREG(stav.st_mode) &&
            !S_ISLNK(stav.st_mode))
          return selhalo(cil, QCoreApplication::translate(
                                  "ZapisSouboru", "není to běžný soubor"));
        // rename() replaces the entry itself, a symlink included,
        // not its target.
        if (::rename(docasny, cil.constData()) != 0)
          return selhaloSystemu(cil);
        return {};
      });
}

TVysledek<void> ZapisNovy(const QString &cesta, const QByteArray &data) {
  return zapis(
      cesta, data,
      [](const char *docasny, const QByteArray &cil) -> TVysledek<void> {
        // Never replaces: fails with EEXIST when any entry goes by
        // the name.
        if (::renameat2(AT_FDCWD, docasny, AT_FDCWD, cil.constData(),
                        RENAME_NOREPLACE) == 0)
          return {};
        if (errno == EEXIST)
          return obsazeno(cil);
        if (errno != EINVAL && errno != ENOSYS)
          return selhaloSystemu(cil);
        // A file system without the flag: a hard link does not
        // replace either.
        if (::link(docasny, cil.constData()) != 0)
          return errno == EEXIST ? obsazeno(cil) : selhaloSystemu(cil);
        ::unlink(docasny);
        return {};
      });
}

int UklidOpustene(const QString &slozka,
                  const std::function<bool(const QString &cil)> &nas,
                  const QDateTime &ted) {
  static const QRegularExpression docasny(
      QStringLiteral("^\\.(.+)\\.[A-Za-z0-9]{6}$"));
  const QDir dir(slozka);
  int odstraneno = 0;
  const QStringList nazvy = dir.entryList(
      {QStringLiteral(".*")},
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &nazev : nazvy) {
    const QRegularExpressionMatch shoda = docasny.match(nazev);
    if (!shoda.hasMatch() || !nas(shoda.captured(1)))
      continue;
    const QByteArray cesta = QFile::encodeName(dir.filePath(nazev));
    struct stat stav {};
    if (::lstat(cesta.constData(), &stav) != 0 || !S_ISREG(stav.st_mode))
      continue;
    const QDateTime zmenen = QDateTime::fromSecsSinceEpoch(stav.st_mtim.tv_sec);
    if (zmenen.secsTo(ted) <=
            std::chrono::duration_cast<std::chrono::seconds>(NejdelsiZapis)
                .count() ||
        ::unlink(cesta.constData()) != 0)
      continue;
    ++odstraneno;
  }
  return odstraneno;
}

} // namespace ZapisSouboru
