// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/LevelSoubor.h"

#include <QString>

// Saves a level over its number in the player's own folder, made when first
// needed; the game plays that copy from then on, also in place of a shipped
// level of the number. The file is replaced whole or not at all: the level is
// written beside it, synced, and renamed over it. A link by its name is
// replaced, never followed; a FIFO, device or folder there is refused. A
// level refused as a new one (NovyLevel::Odmitnuti) is refused here too.
namespace PrepisLevelu {

// Empty on success; otherwise why, naming the file.
QString Uloz(int cislo, const TMapa &kody);

} // namespace PrepisLevelu
