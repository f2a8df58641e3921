// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ZdrojLevelu.h"

#include "rules/Partie.h"

TUdalosti DodejLevely(TPartie &partie, TZdrojLevelu &levely) {
  TUdalosti udalosti;
  // Asks again after each answer and ends once the game waits for nothing; where a free number
  // wins, that number is never loaded.
  while (const std::optional<TCekaniNaLevel> cekani = partie.cekaNaLevel())
    udalosti.pridej(cekani->volnoVyhrava && !levely.Existuje(cekani->cislo)
                        ? partie.ZadnyLevel()
                        : partie.PolozLevel(levely.Nacti(cekani->cislo)));
  return udalosti;
}
