// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/ZdrojLevelu.h"

class TZaznam;

#include <QString>

#include <optional>
#include <utility>

class TObrazkyHry;
class TUlozisteLevelu;

// Why a level could not be played, as the player is told.
struct TNehratelnyLevel {
  QString text;
  bool jenZprava = false; // a plain message rather than an error
};

// The game's levels from the store by number, each with its bricks'
// pictures read; a level that cannot be shown whole cannot be played.
class TZdrojLeveluHry : public TZdrojLevelu {
public:
  TZdrojLeveluHry(const TUlozisteLevelu &levely, TObrazkyHry &obrazky)
      : levely_(levely), obrazky_(obrazky) {}

  bool Existuje(int level) const override;
  std::optional<TMapa> Nacti(int level) override;

  // The file the last level was read from.
  const QString &soubor() const { return soubor_; }
  // Why the last level failed, once: taken, it is gone.
  std::optional<TNehratelnyLevel> vezmiChybu();
  // A grid held in memory instead of a file: its pictures.
  bool pripravMapu(const TMapa &mapa);
  // Every level read from now on goes into the record as it was read, or as
  // unreadable; nullptr stops it.
  void setZaznam(TZaznam *zaznam) { zaznam_ = zaznam; }

private:
  bool nactiObrazky(const TMapa &mapa);
  std::optional<TMapa> nacti(int level);

  const TUlozisteLevelu &levely_;
  TObrazkyHry &obrazky_;
  QString soubor_;
  std::optional<TNehratelnyLevel> chyba_;
  TZaznam *zaznam_ = nullptr;
};
