// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Cesty.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Cesty {

// The empty u"" lends its prefix to the macro beside it, which must therefore be a string literal.
const QStringView DataZProgramu = u"" CIHLOBIJ_DATA_Z_PROGRAMU;

namespace {
QString &nastavenyKoren() {
  // Created on first use, so it does not depend on the order in which static objects are set up.
  // Empty means no folder was set.
  static QString koren;
  return koren;
}
} // namespace

QString SlozkaDat(const QString &slozkaProgramu) {
  const QDir program(slozkaProgramu);
  if (QFileInfo(program.filePath(QStringLiteral("images"))).isDir())
    return slozkaProgramu;
  // Folds the ".." parts away: "../share/x" seen from /usr/bin becomes /usr/share/x.
  return QDir::cleanPath(program.filePath(DataZProgramu.toString()));
}

QString Koren() {
  const QString &koren = nastavenyKoren();
  return koren.isEmpty() ? SlozkaDat(QCoreApplication::applicationDirPath())
                         : koren;
}

void NastavKoren(const QString &slozka) { nastavenyKoren() = slozka; }

QString Cesta(QStringView relativni) {
  QString rel = relativni.toString();
  // Lets literals written with "\" work where only "/" separates folders.
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir(Koren()).filePath(rel);
}

bool Zabrano(const QString &cesta) {
  const QFileInfo info(cesta);
  // exists() follows a link, so one whose target is gone needs the second test to count as taken.
  return info.exists() || info.isSymLink();
}

namespace {
QString jmenoLevelu(int level) {
  return QStringLiteral("level_%1.map").arg(level);
}
} // namespace

QString SouborLevelu(int level) {
  const QString hrace = SouborLeveluHrace(level);
  // The player's own level hides one of the same number in the data folder. With neither present,
  // the data folder's path is returned all the same.
  if (Zabrano(hrace))
    return hrace;
  return Cesta(QStringLiteral("maps\\") + jmenoLevelu(level));
}

bool LevelExistuje(int level) {
  return Zabrano(SouborLeveluHrace(level)) ||
         Zabrano(Cesta(QStringLiteral("maps\\") + jmenoLevelu(level)));
}

QString ObrazekCihly(int kod) {
  return Cesta(QStringLiteral("images\\Block_%1.bmp").arg(kod));
}

QString ObrazekPlosiny() { return Cesta(u"images/plosina.bmp"); }
QString ObrazekKulicky() { return Cesta(u"images/micek.bmp"); }
QString SlozkaLevelu() { return Cesta(u"maps"); }

QString SlozkaHrace() {
  // Depends on the application's names set in Qt, so those must be set before the first call.
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SlozkaLeveluHrace() {
  return QDir(SlozkaHrace()).filePath(QStringLiteral("maps"));
}

QString SouborLeveluHrace(int level) {
  return QDir(SlozkaLeveluHrace()).filePath(jmenoLevelu(level));
}

QString SouborNejlepsich() {
  return QDir(SlozkaHrace()).filePath(QStringLiteral("nejlepsi.json"));
}

} // namespace Cesty
