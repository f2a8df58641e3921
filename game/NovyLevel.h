// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/LevelSoubor.h"

#include <QString>

struct TNovyLevel {
  int cislo = 0;  // the number it was saved under, or was meant to be
  QString slozka; // the folder it went to: the shipped one or the player's
  QString cesta;  // that level's file
  QString chyba;  // why saving failed, naming the file; empty on success
};

// Saves a level as a new file under the first free level number. An existing
// file is never replaced, and a failed save leaves nothing behind: the level
// is written whole to a temporary file in the folder it goes to and only
// then given its name. A level without a brick to break could never be cleared,
// so it is refused.
namespace NovyLevel {

// The first number from `od` that no entry at all goes by in either folder of
// levels: a folder, a FIFO or a symlink, even a broken one, takes its number
// as a file does.
int PrvniVolneCislo(int od = 1);

// Why a level may not be saved at all; empty when it may.
QString Odmitnuti(const TMapa &kody);

TNovyLevel Uloz(const TMapa &kody);

} // namespace NovyLevel
