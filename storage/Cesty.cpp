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

QString Cesta(const QString &slozkaDat, QStringView relativni) {
  QString rel = relativni.toString();
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir(slozkaDat).filePath(rel);
}

bool Zabrano(const QString &cesta) {
  const QFileInfo info(cesta);
  return info.exists() || info.isSymLink();
}

QString ObrazekCihly(const QString &slozkaDat, int kod) {
  return Cesta(slozkaDat, QStringLiteral("images\\Block_%1.bmp").arg(kod));
}

QString ObrazekPlosiny(const QString &slozkaDat) {
  return Cesta(slozkaDat, u"images/plosina.bmp");
}
QString ObrazekKulicky(const QString &slozkaDat) {
  return Cesta(slozkaDat, u"images/micek.bmp");
}

namespace {

// A folder to keep files in is absolute and not the root itself: with HOME
// unset, "/" is what is left, and nothing of the player's belongs there.
bool pouzitelna(const QString &slozka) {
  return QDir::isAbsolutePath(slozka) && QDir::cleanPath(slozka) != u"/";
}

// $HOME, else the user database's home for this user.
TVysledek<QString> domov() {
  const QString promenna = qEnvironmentVariable("HOME");
  if (pouzitelna(promenna))
    return QDir::cleanPath(promenna);
  const passwd *uzivatel = ::getpwuid(::geteuid());
  if (uzivatel && uzivatel->pw_dir) {
    const QString zDatabaze = QFile::decodeName(uzivatel->pw_dir);
    if (pouzitelna(zDatabaze))
      return QDir::cleanPath(zDatabaze);
  }
  return TChyba{
      TDruhChyby::NeznamaSlozka,
      {},
      (promenna.isEmpty() ? QCoreApplication::translate(
                                "Cesty", "proměnná HOME není nastavena")
                          : QCoreApplication::translate(
                                "Cesty", "proměnná HOME „%1“ není použitelná")
                                .arg(promenna)) +
          QCoreApplication::translate(
              "Cesty", " a systém pro uživatele %1 domovskou složku nezná")
              .arg(::geteuid())};
}

// The folder `jmeno` in the XDG base folder named by `promenna`, which is
// ignored unless absolute as the XDG base directories say, or else in that
// base folder's usual place in the home folder.
TVysledek<QString> slozkaXdg(const char *promenna, QStringView vDomove,
                             const QString &jmeno) {
  QString zaklad = qEnvironmentVariable(promenna);
  if (!pouzitelna(zaklad)) {
    const TVysledek<QString> home = domov();
    if (!home)
      return home.chyba();
    zaklad = *home + u'/' + vDomove.toString();
  }
  return QDir::cleanPath(zaklad + u'/' + jmeno);
}

} // namespace

TVysledek<QString> SlozkaHrace() {
  return slozkaXdg("XDG_DATA_HOME", u".local/share",
                   QCoreApplication::applicationName());
}

QString SouborNejlepsich() {
  const TVysledek<QString> slozka = SlozkaHrace();
  return slozka ? QDir(*slozka).filePath(QStringLiteral("nejlepsi.json"))
                : QString();
}

// Named as QSettings named it, whatever the program is called, so the file
// written before is still found.
TVysledek<QString> SouborNastaveni() {
  const TVysledek<QString> slozka =
      slozkaXdg("XDG_CONFIG_HOME", u".config", QStringLiteral("cihlobij"));
  if (!slozka)
    return slozka;
  return QDir(*slozka).filePath(QStringLiteral("cihlobij.conf"));
}

} // namespace Cesty
