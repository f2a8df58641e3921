// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PrepisLevelu.h"

#include "game/Cesty.h"
#include "game/NovyLevel.h"

#include <QDir>
#include <QSaveFile>

namespace PrepisLevelu {

QString Uloz(int cislo, const TMapa &kody) {
  const QString odmitnuti = NovyLevel::Odmitnuti(kody);
  if (!odmitnuti.isEmpty())
    return odmitnuti;
  const QString cesta = Cesty::SouborLeveluHrace(cislo);
  const auto selhal = [&cesta](const QString &proc) {
    return QStringLiteral("Level nelze ulozit do %1: %2")
        .arg(QDir::toNativeSeparators(cesta), proc);
  };
  if (!QDir().mkpath(Cesty::SlozkaLeveluHrace()))
    return selhal(QStringLiteral("slozku nelze vytvorit"));
  // Until commit the level goes to a temporary file beside the old one;
  // commit syncs it and renames it over, and a failure anywhere removes it.
  // Commit does not see a write cut short while it flushes (a full disk), so
  // the flush comes first, where the failure shows.
  QSaveFile soubor(cesta);
  const QByteArray data = LevelSoubor::Zapis(kody);
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() ||
      !soubor.flush() || !soubor.commit())
    return selhal(soubor.errorString());
  return {};
}

} // namespace PrepisLevelu
