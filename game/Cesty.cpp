#include "game/Cesty.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Cesty {

namespace {
QString &nastavenyKoren() {
  static QString koren;
  return koren;
}
} // namespace

QString Koren() {
  const QString &koren = nastavenyKoren();
  return koren.isEmpty() ? QCoreApplication::applicationDirPath() : koren;
}

void NastavKoren(const QString &slozka) { nastavenyKoren() = slozka; }

QString Cesta(QStringView relativni) {
  QString rel = relativni.toString();
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir(Koren()).filePath(rel);
}

namespace {
bool zabrano(const QString &cesta) {
  const QFileInfo info(cesta);
  return info.exists() || info.isSymLink();
}

QString jmenoLevelu(int level) {
  return QStringLiteral("level_%1.map").arg(level);
}
} // namespace

QString SouborLevelu(int level) {
  const QString hrace = SouborLeveluHrace(level);
  if (zabrano(hrace))
    return hrace;
  return Cesta(QStringLiteral("maps\\") + jmenoLevelu(level));
}

bool LevelExistuje(int level) {
  return zabrano(SouborLeveluHrace(level)) ||
         zabrano(Cesta(QStringLiteral("maps\\") + jmenoLevelu(level)));
}

QString ObrazekCihly(int kod) {
  return Cesta(QStringLiteral("images\\Block_%1.bmp").arg(kod));
}

QString ObrazekPlosiny() { return Cesta(u"images/plosina.bmp"); }
QString ObrazekKulicky() { return Cesta(u"images/micek.bmp"); }
QString SlozkaLevelu() { return Cesta(u"maps"); }

QString SlozkaHrace() {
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
