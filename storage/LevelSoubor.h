// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"
#include "rules/Mapa.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

enum class TChybaLevelu {
  Zadna,
  NelzeOtevrit, // missing, no read access, or not a regular file
  NelzeCist,    // opened, but reading failed
  Kratky,       // fewer than 272 whole records
  SpatnyKod,    // a record outside 0 to 5
};

struct TNactenyLevel {
  TChybaLevelu chyba = TChybaLevelu::Zadna;
  TMapa kody{};
  QString popis; // what is wrong, naming the file; empty on success
};

// The level format's one reader and one writer, shared by game and editor.
// A level is checked whole before anyone builds from it: either every code is
// valid or the result is an error. Bytes past the 272nd record are ignored.
namespace LevelSoubor {

TNactenyLevel Cti(const QString &cesta);
TNactenyLevel CtiZDat(QByteArrayView data, const QString &jmeno);
QByteArray Zapis(const TMapa &kody);

} // namespace LevelSoubor
