// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/DuvodZaznamu.h"
#include "rules/KonecHry.h"

#include <QString>

// The reason in one line, in the player's language.
QString TextDuvodu(const TDuvodZaznamu &duvod);
// How a verification names the way a game ended: "game over", "výhra", or
// "nedohráno" for one not over.
QString TextKonce(TKonecHry konec);
