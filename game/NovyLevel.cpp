// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NovyLevel.h"

#include "game/Cesty.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace NovyLevel {

namespace {

enum class TPokus { Ulozen, Obsazeno, Selhal };

// One try under one name. The temporary file goes away with `docasny` unless
// it got that name, so a failure leaves nothing behind.
TPokus zkus(const QByteArray &data, const QString &slozka, const QString &cesta,
            QString &proc) {
  QTemporaryFile docasny(
      QDir(slozka).filePath(QStringLiteral(".novy_level_XXXXXX")));
  if (!docasny.open() || docasny.write(data) != data.size() ||
      !docasny.flush()) {
    proc = docasny.errorString();
    return TPokus::Selhal;
  }
  // The file must be on the disk before it can be seen under a level's name.
  if (::fsync(docasny.handle()) != 0) {
    proc = QString::fromLocal8Bit(std::strerror(errno));
    return TPokus::Selhal;
  }
  if (docasny.size() != data.size()) {
    proc = QStringLiteral("zapsano %1 z %2 bajtu")
               .arg(docasny.size())
               .arg(data.size());
    return TPokus::Selhal;
  }
  // Temporary files are private to their owner; a level is not.
  if (!docasny.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup |
                              QFileDevice::ReadOther)) {
    proc = docasny.errorString();
    return TPokus::Selhal;
  }
  // Renaming never replaces an existing file: it fails instead.
  if (docasny.rename(cesta)) {
    docasny.setAutoRemove(false);
    return TPokus::Ulozen;
  }
  // Any entry takes its name: a name nothing can be saved under must not be
  // tried again.
  if (Cesty::Zabrano(cesta))
    return TPokus::Obsazeno;
  proc = docasny.errorString();
  return TPokus::Selhal;
}

// The shipped folder where the player may write there, as in a build tree or
// a copy of their own; otherwise their own folder, made when first needed.
QString cilovaSlozka(QString &proc) {
  const QFileInfo dodane(Cesty::SlozkaLevelu());
  if (dodane.isDir() && dodane.isWritable())
    return dodane.filePath();
  const QString vlastni = Cesty::SlozkaLeveluHrace();
  if (!QDir().mkpath(vlastni))
    proc = QStringLiteral("slozku nelze vytvorit");
  return vlastni;
}

} // namespace

int PrvniVolneCislo(int od) {
  int cislo = od;
  while (Cesty::LevelExistuje(cislo))
    ++cislo;
  return cislo;
}

QString Odmitnuti(const TMapa &kody) {
  if (std::none_of(kody.begin(), kody.end(), Cihlobij::Rozbitelna))
    return QStringLiteral("Level nelze uložit: nemá žádnou cihlu, "
                          "kterou by šlo rozbít, takže by nešel dohrát.");
  return {};
}

TNovyLevel Uloz(const TMapa &kody) {
  TNovyLevel novy;
  novy.chyba = Odmitnuti(kody);
  if (!novy.chyba.isEmpty())
    return novy;
  const QByteArray data = LevelSoubor::Zapis(kody);
  QString proc;
  novy.slozka = cilovaSlozka(proc);
  // Another program may save a level between the look and the rename; the
  // level then goes under the next free number.
  for (novy.cislo = PrvniVolneCislo();;
       novy.cislo = PrvniVolneCislo(novy.cislo + 1)) {
    novy.cesta = QDir(novy.slozka)
                     .filePath(QStringLiteral("level_%1.map").arg(novy.cislo));
    if (proc.isEmpty()) {
      switch (zkus(data, novy.slozka, novy.cesta, proc)) {
      case TPokus::Ulozen:
        return novy;
      case TPokus::Obsazeno:
        continue;
      case TPokus::Selhal:
        break;
      }
    }
    novy.chyba = QStringLiteral("Level nelze ulozit do %1: %2")
                     .arg(QDir::toNativeSeparators(novy.cesta), proc);
    return novy;
  }
}
} // namespace NovyLevel
