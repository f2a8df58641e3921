#include "game/NovyLevel.h"

#include "game/Cesty.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace NovyLevel {

namespace {

enum class TPokus { Ulozen, Obsazeno, Selhal };

// Any entry takes its name: a folder, a FIFO, a symlink even if it leads
// nowhere. A name nothing can be saved under must not be tried again.
bool obsazeno(const QString &cesta) {
  const QFileInfo info(cesta);
  return info.exists() || info.isSymLink();
}

// One try under one name. The temporary file goes away with `docasny` unless
// it got that name, so a failure leaves nothing behind.
TPokus zkus(const QByteArray &data, const QString &cesta, QString &proc) {
  QTemporaryFile docasny(QDir(Cesty::SlozkaLevelu())
                             .filePath(QStringLiteral(".novy_level_XXXXXX")));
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
  if (obsazeno(cesta))
    return TPokus::Obsazeno;
  proc = docasny.errorString();
  return TPokus::Selhal;
}

} // namespace

int PrvniVolneCislo(int od) {
  int cislo = od;
  while (obsazeno(Cesty::SouborLevelu(cislo)))
    ++cislo;
  return cislo;
}

TNovyLevel Uloz(const TMapa &kody) {
  const QByteArray data = LevelSoubor::Zapis(kody);
  TNovyLevel novy;
  // Another program may save a level between the look and the rename; the
  // level then goes under the next free number.
  for (novy.cislo = PrvniVolneCislo();;
       novy.cislo = PrvniVolneCislo(novy.cislo + 1)) {
    novy.cesta = Cesty::SouborLevelu(novy.cislo);
    QString proc;
    switch (zkus(data, novy.cesta, proc)) {
    case TPokus::Ulozen:
      return novy;
    case TPokus::Obsazeno:
      break;
    case TPokus::Selhal:
      novy.chyba = QStringLiteral("Level nelze ulozit do %1: %2")
                       .arg(QDir::toNativeSeparators(novy.cesta), proc);
      return novy;
    }
  }
}

} // namespace NovyLevel
