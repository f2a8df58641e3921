// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UklidZapisu.h"

#include "player/UlozisteZaznamu.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "storage/ZapisSouboru.h"

#include <QFileInfo>

// Clears abandoned temporary files beside the settings and best-score files, matched by exact
// target name, then leaves records and levels to their own stores.
void UklidOpusteneZapisy(const TUlozisteZaznamu &zaznamy,
                         const TUlozisteLevelu &levely) {
  const TVysledek<QString> nastaveni = Cesty::SouborNastaveni();
  for (const QString &soubor :
       {nastaveni ? *nastaveni : QString(), Cesty::SouborNejlepsich()}) {
    // A settings path that could not be had arrives here as an empty string.
    if (soubor.isEmpty())
      continue;
    const QFileInfo info(soubor);
    ZapisSouboru::UklidOpustene(
        info.path(),
        [nazev = info.fileName()](const QString &cil) { return cil == nazev; });
  }
  zaznamy.UklidOpustene();
  levely.UklidOpustene();
}
