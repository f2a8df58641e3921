// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PrepisLevelu.h"

#include "game/Cesty.h"
#include "game/NovyLevel.h"
#include "storage/ZapisSouboru.h"

#include <QDir>

namespace PrepisLevelu {

QString Uloz(int cislo, const TMapa &kody) {
  const QString odmitnuti = NovyLevel::Odmitnuti(kody);
  if (!odmitnuti.isEmpty())
    return odmitnuti;
  QString proc;
  if (Cesty::SlozkaHrace(&proc).isEmpty())
    return QStringLiteral("Level nelze ulozit: složku pro data hráče nelze "
                          "určit (%1).")
        .arg(proc);
  const QString cesta = Cesty::SouborLeveluHrace(cislo);
  const auto selhal = [&cesta](const QString &proc) {
    return QStringLiteral("Level nelze ulozit do %1: %2")
        .arg(QDir::toNativeSeparators(cesta), proc);
  };
  if (!QDir().mkpath(Cesty::SlozkaLeveluHrace()))
    return selhal(QStringLiteral("slozku nelze vytvorit"));
  // The entry in the player's folder is replaced, whatever it has become
  // since it was opened: a link there is replaced and what it points to
  // left alone.
  const TVysledekZapisu vysledek =
      ZapisSouboru::Nahrad(cesta, LevelSoubor::Zapis(kody));
  return vysledek.ok() ? QString() : selhal(vysledek.proc);
}

} // namespace PrepisLevelu
