// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: turns one readable level (data/levels/level_N.txt) into the
// level file the game plays. Usage: cihlobij_prevod_levelu VSTUP.txt VYSTUP.map

#include "data/TextLevelu.h"
#include "rules/Cihlobij.h"
#include "rules/Mapa.h"
#include "storage/LevelSoubor.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {
int chyba(const QString &text) {
  std::fprintf(stderr, "%s\n", qPrintable(text));
  return 1;
}
} // namespace

int main(int argc, char *argv[]) {
  if (argc != 3)
    return chyba(QStringLiteral("pouziti: cihlobij_prevod_levelu VSTUP.txt "
                                "VYSTUP.map"));
  const QString vstup = QFile::decodeName(argv[1]);
  const QString vystup = QFile::decodeName(argv[2]);

  QFile zdroj(vstup);
  const QByteArray text =
      zdroj.open(QIODevice::ReadOnly) ? zdroj.readAll() : QByteArray();
  if (zdroj.error() != QFileDevice::NoError)
    return chyba(vstup + QStringLiteral(": ") + zdroj.errorString());
  const TNactenaMrizka mrizka = TextLevelu::Cti(text, vstup);
  if (mrizka.chyba != TChybaMrizky::Zadna)
    return chyba(mrizka.popis);
  if (!Cihlobij::LzeDohrat(mrizka.kody))
    return chyba(vstup + QStringLiteral(": level nema zadnou rozbitelnou "
                                        "cihlu (kody 1 az 4)"));

  // Written whole or not at all, so a failed build leaves no half a level.
  QSaveFile cil(vystup);
  if (!cil.open(QIODevice::WriteOnly) ||
      cil.write(LevelSoubor::Zapis(mrizka.kody)) != Cihlobij::VelikostLevelu ||
      !cil.commit())
    return chyba(vystup + QStringLiteral(": ") + cil.errorString());
  return 0;
}
