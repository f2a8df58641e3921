// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/OvladaniPlosiny.h"
#include "rules/Rychlost.h"

#include <QString>

// The names of the choices that shape play, one for each wherever the player
// sees it.

// The one name of each speed, wherever the player sees it ("Běžná"); a
// speed no longer offered, kept by an old record, by its interval.
QString NazevRychlosti(TRychlost rychlost);
// The same name with its menu accelerator ("&Běžná").
QString NazevRychlostiVMenu(TRychlost rychlost);
// How the pointer steers the paddle ("Klasické").
QString NazevOvladani(TOvladaniPlosiny ovladani);
