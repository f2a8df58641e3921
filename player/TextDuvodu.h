// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/DuvodZaznamu.h"

#include <QString>

// The reason in one line, in the player's language.
QString TextDuvodu(const TDuvodZaznamu &duvod);
