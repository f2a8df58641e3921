// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Cihlobij.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

// The cell codes of one level, column-major: record k is column k / 17 + 1,
// row k % 17 + 1.
using TMapa = std::array<std::int32_t, Cihlobij::PocetBunek>;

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
