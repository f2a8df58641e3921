// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"
#include "rules/Mapa.h"
#include "storage/Chyba.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

// The level format's one reader and one writer, shared by game and editor.
// A level is checked whole before anyone builds from it: either every code is
// valid or the result is an error. Bytes past the 272nd record are ignored.
// The errors: NelzeOtevrit (missing, no read access, or not a regular file),
// NelzeCist (opened, but reading failed), Zkraceny (fewer than 272 whole
// records), Poskozeny (a record outside 0 to 5); their text names the file.
namespace LevelSoubor {

TVysledek<TMapa> Cti(const QString &cesta);
TVysledek<TMapa> CtiZDat(QByteArrayView data, const QString &jmeno);
QByteArray Zapis(const TMapa &kody);

} // namespace LevelSoubor
