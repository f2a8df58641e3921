// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NovyLevel.h"

#include "game/Cesty.h"
#include "storage/ZapisSouboru.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace NovyLevel {

namespace {

// The shipped folder where the player may write there, as in a build tree or
// a copy of their own; otherwise their own folder, made when first needed.
QString cilovaSlozka(QString &proc) {
  const QFileInfo dodane(Cesty::SlozkaLevelu());
  if (dodane.isDir() && dodane.isWritable())
    return dodane.filePath();
  QString neurcena;
  if (Cesty::SlozkaHrace(&neurcena).isEmpty()) {
    proc =
        QStringLiteral("složku pro data hráče nelze určit (%1)").arg(neurcena);
    return {};
  }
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
  if (novy.slozka.isEmpty()) {
    novy.chyba = QStringLiteral("Level nelze ulozit: %1").arg(proc);
    return novy;
  }
  // Another program may save a level between the look and the rename; the
  // level then goes under the next free number.
  for (novy.cislo = PrvniVolneCislo();;
       novy.cislo = PrvniVolneCislo(novy.cislo + 1)) {
    novy.cesta = QDir(novy.slozka)
                     .filePath(QStringLiteral("level_%1.map").arg(novy.cislo));
    if (proc.isEmpty()) {
      // Never replaces: any entry at all takes its name, and a name nothing
      // can be saved under must not be tried again.
      const TVysledekZapisu vysledek =
          ZapisSouboru::ZapisNovy(novy.cesta, data);
      if (vysledek.ok())
        return novy;
      if (vysledek.stav == TVysledekZapisu::TStav::Obsazeno)
        continue;
      proc = vysledek.proc;
    }
    novy.chyba = QStringLiteral("Level nelze ulozit do %1: %2")
                     .arg(QDir::toNativeSeparators(novy.cesta), proc);
    return novy;
  }
}
} // namespace NovyLevel
