// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ZdrojLeveluHry.h"

#include "player/Zaznam.h"
#include "rules/Cihlobij.h"
#include "storage/LevelSoubor.h"
#include "storage/ObrazkyHry.h"
#include "storage/UlozisteLevelu.h"

#include <QCoreApplication>

// No game goes past the highest level number, which is also the highest a
// record takes: the level after it is never there, and clearing it wins.
bool TZdrojLeveluHry::Existuje(int level) const {
  return level <= Cihlobij::NejvyssiCisloLevelu && levely_.Existuje(level);
}

TVysledek<TMapa> TZdrojLeveluHry::Nacti(int level) {
  TVysledek<TMapa> mapa = nacti(level);
  if (zaznam_)
    zaznam_->PridejLevel(mapa ? std::optional<TMapa>(*mapa) : std::nullopt);
  return mapa;
}

TVysledek<TMapa> TZdrojLeveluHry::nacti(int level) {
  soubor_ = levely_.Soubor(level);
  TVysledek<TMapa> nacteny = LevelSoubor::Cti(soubor_);
  if (!nacteny && nacteny.chyba().druh == TDruhChyby::NelzeOtevrit) {
    TChyba chyba = nacteny.chyba();
    chyba.text = QCoreApplication::translate("TZdrojLeveluHry",
                                             "Soubor se nepodarilo otevrit\n") +
                 chyba.text;
    return chyba;
  }
  if (!nacteny)
    return nacteny;
  if (const TVysledek<void> obrazky = nactiObrazky(*nacteny); !obrazky)
    return obrazky.chyba();
  return nacteny;
}

TVysledek<void> TZdrojLeveluHry::pripravMapu(const TMapa &mapa) {
  soubor_.clear();
  return nactiObrazky(mapa);
}

// A level whose pictures cannot be shown is of no use, whatever kept the
// pictures from being read: never a missing level file.
TVysledek<void> TZdrojLeveluHry::nactiObrazky(const TMapa &mapa) {
  const TVysledek<void> nacteno = obrazky_.NactiCihly(mapa);
  if (nacteno)
    return nacteno;
  TChyba chyba = nacteno.chyba();
  chyba.druh = TDruhChyby::Nevhodny;
  return chyba;
}
