// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Cesty.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

#include <utility>

namespace Cesty {

const QStringView DataZProgramu = u"" CIHLOBIJ_DATA_Z_PROGRAMU;
const QStringView ModulyZProgramu = u"" CIHLOBIJ_MODULY_Z_PROGRAMU;

namespace {
QString &nastavenyKoren() {
  static QString koren;
  return koren;
}
std::optional<TSystem> &nastavenySystem() {
  static std::optional<TSystem> system;
  return system;
}
} // namespace

QString SlozkaDat(const QString &slozkaProgramu) {
  const QDir program(slozkaProgramu);
  if (QFileInfo(program.filePath(QStringLiteral("images"))).isDir())
    return slozkaProgramu;
  return QDir::cleanPath(program.filePath(DataZProgramu.toString()));
}

QString Modul(const QString &slozkaProgramu, const QString &jmeno) {
  const QDir program(slozkaProgramu);
  const QString vedle = program.filePath(jmeno);
  if (QFileInfo::exists(vedle))
    return vedle;
  return QDir::cleanPath(
      program.filePath(ModulyZProgramu.toString() + u'/' + jmeno));
}

TSystem System() {
  if (nastavenySystem())
    return *nastavenySystem();
  return {{QStringLiteral("/usr"), QStringLiteral("/opt")}, ::geteuid()};
}

void NastavSystem(std::optional<TSystem> system) {
  nastavenySystem() = std::move(system);
}

// Compared with links resolved: a link into a system folder is the system's.
bool KopieHrace(const QString &slozka) {
  const QFileInfo info(slozka);
  const TSystem system = System();
  if (!info.isDir() || !info.isWritable() || info.ownerId() != system.uzivatel)
    return false;
  const QString cesta = info.canonicalFilePath();
  for (const QString &predpona : system.predpony) {
    const QString skutecna = QFileInfo(predpona).canonicalFilePath();
    if (!skutecna.isEmpty() &&
        (cesta == skutecna || cesta.startsWith(skutecna + u'/')))
      return false;
  }
  return true;
}

QString Koren() {
  const QString &koren = nastavenyKoren();
  return koren.isEmpty() ? SlozkaDat(QCoreApplication::applicationDirPath())
                         : koren;
}

void NastavKoren(const QString &slozka) { nastavenyKoren() = slozka; }

QString Cesta(QStringView relativni) {
  QString rel = relativni.toString();
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir(Koren()).filePath(rel);
}

bool Zabrano(const QString &cesta) {
  const QFileInfo info(cesta);
  return info.exists() || info.isSymLink();
}

QString ObrazekCihly(int kod) {
  return Cesta(QStringLiteral("images\\Block_%1.bmp").arg(kod));
}

QString ObrazekPlosiny() { return Cesta(u"images/plosina.bmp"); }
QString ObrazekKulicky() { return Cesta(u"images/micek.bmp"); }

namespace {

// A folder to keep files in is absolute and not the root itself: with HOME
// unset, "/" is what is left, and nothing of the player's belongs there.
bool pouzitelna(const QString &slozka) {
  return QDir::isAbsolutePath(slozka) && QDir::cleanPath(slozka) != u"/";
}

// $HOME, else the user database's home for this user.
QString domov(QString *proc) {
  const QString promenna = qEnvironmentVariable("HOME");
  if (pouzitelna(promenna))
    return QDir::cleanPath(promenna);
  const passwd *uzivatel = ::getpwuid(::geteuid());
  if (uzivatel && uzivatel->pw_dir) {
    const QString zDatabaze = QFile::decodeName(uzivatel->pw_dir);
    if (pouzitelna(zDatabaze))
      return QDir::cleanPath(zDatabaze);
  }
  if (proc)
    *proc = (promenna.isEmpty()
                 ? QCoreApplication::translate("Cesty",
                                               "proměnná HOME není nastavena")
                 : QCoreApplication::translate(
                       "Cesty", "proměnná HOME „%1“ není použitelná")
                       .arg(promenna)) +
            QCoreApplication::translate(
                "Cesty", " a systém pro uživatele %1 domovskou složku nezná")
                .arg(::geteuid());
  return {};
}

// The folder `jmeno` in the XDG base folder named by `promenna`, which is
// ignored unless absolute as the XDG base directories say, or else in that
// base folder's usual place in the home folder.
QString slozkaXdg(const char *promenna, QStringView vDomove,
                  const QString &jmeno, QString *proc) {
  QString zaklad = qEnvironmentVariable(promenna);
  if (!pouzitelna(zaklad)) {
    const QString home = domov(proc);
    if (home.isEmpty())
      return {};
    zaklad = home + u'/' + vDomove.toString();
  }
  return QDir::cleanPath(zaklad + u'/' + jmeno);
}

// A path below a folder that may be unknown: unknown then too.
QString vSlozce(const QString &slozka, const QString &jmeno) {
  return slozka.isEmpty() ? QString() : QDir(slozka).filePath(jmeno);
}

} // namespace

QString SlozkaHrace(QString *proc) {
  return slozkaXdg("XDG_DATA_HOME", u".local/share",
                   QCoreApplication::applicationName(), proc);
}

QString SouborNejlepsich() {
  return vSlozce(SlozkaHrace(), QStringLiteral("nejlepsi.json"));
}

// Named as QSettings named it, whatever the program is called, so the file
// written before is still found.
QString SouborNastaveni(QString *proc) {
  return vSlozce(slozkaXdg("XDG_CONFIG_HOME", u".config",
                           QStringLiteral("cihlobij"), proc),
                 QStringLiteral("cihlobij.conf"));
}

} // namespace Cesty
