// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UklidZapisu.h"

#include "player/UlozisteZaznamu.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "storage/ZapisSouboru.h"

#include <QFileInfo>

void UklidOpusteneZapisy(const TUlozisteZaznamu &zaznamy) {
  for (const QString &soubor :
       {Cesty::SouborNastaveni(), Cesty::SouborNejlepsich()}) {
    if (soubor.isEmpty())
      continue;
    const QFileInfo info(soubor);
    ZapisSouboru::UklidOpustene(
        info.path(),
        [nazev = info.fileName()](const QString &cil) { return cil == nazev; });
  }
  zaznamy.UklidOpustene();
  TUlozisteLevelu::UklidOpustene();
}
