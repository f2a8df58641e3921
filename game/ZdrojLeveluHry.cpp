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

std::optional<TMapa> TZdrojLeveluHry::Nacti(int level) {
  std::optional<TMapa> mapa = nacti(level);
  if (zaznam_)
    zaznam_->PridejLevel(mapa);
  return mapa;
}

std::optional<TMapa> TZdrojLeveluHry::nacti(int level) {
  soubor_ = levely_.Soubor(level);
  const TVysledek<TMapa> nacteny = LevelSoubor::Cti(soubor_);
  if (!nacteny && nacteny.chyba().druh == TDruhChyby::NelzeOtevrit) {
    chyba_ = {QCoreApplication::translate("TZdrojLeveluHry",
                                          "Soubor se nepodarilo otevrit\n") +
                  nacteny.chyba().text,
              true};
    return std::nullopt;
  }
  if (!nacteny) {
    chyba_ = {nacteny.chyba().text};
    return std::nullopt;
  }
  if (!nactiObrazky(*nacteny))
    return std::nullopt;
  return *nacteny;
}

bool TZdrojLeveluHry::pripravMapu(const TMapa &mapa) {
  soubor_.clear();
  return nactiObrazky(mapa);
}

bool TZdrojLeveluHry::nactiObrazky(const TMapa &mapa) {
  const TVysledek<void> nacteno = obrazky_.NactiCihly(mapa);
  if (nacteno)
    return true;
  chyba_ = {nacteno.chyba().text};
  return false;
}

std::optional<TNehratelnyLevel> TZdrojLeveluHry::vezmiChybu() {
  return std::exchange(chyba_, std::nullopt);
}
