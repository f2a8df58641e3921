// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"
#include "storage/Chyba.h"

#include <QString>

class TObrazkyHry;
class TUlozisteLevelu;
class TZaznam;

// The game's levels from the store by number, each with its bricks'
// pictures read; a level that cannot be shown whole cannot be played.
class TZdrojLeveluHry {
public:
  TZdrojLeveluHry(const TUlozisteLevelu &levely, TObrazkyHry &obrazky)
      : levely_(levely), obrazky_(obrazky) {}

  bool Existuje(int level) const;
  // The level's codes, its pictures read; or why it cannot be played, for
  // the player. A file that cannot be opened (TDruhChyby::NelzeOtevrit) is
  // told as a plain message, anything else as an error.
  TVysledek<TMapa> Nacti(int level);

  // The file the last level was read from.
  const QString &soubor() const { return soubor_; }
  // A grid held in memory instead of a file, as a practice game plays one:
  // its pictures; a failure is TDruhChyby::Nevhodny.
  TVysledek<void> pripravMapu(const TMapa &mapa);
  // Every level read from now on goes into the record as it was read, or as
  // unreadable; nullptr stops it.
  void setZaznam(TZaznam *zaznam) { zaznam_ = zaznam; }

private:
  TVysledek<TMapa> nacti(int level);
  TVysledek<void> nactiObrazky(const TMapa &mapa);

  const TUlozisteLevelu &levely_;
  TObrazkyHry &obrazky_;
  QString soubor_;
  TZaznam *zaznam_ = nullptr;
};
