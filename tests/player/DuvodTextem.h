// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/DuvodZaznamu.h"
#include "player/TextDuvodu.h"

#include <optional>
#include <string>

// The reason in the program's own words, empty when there is none.
inline std::string Duvod(const std::optional<TDuvodZaznamu> &duvod) {
  return duvod ? TextDuvodu(*duvod).toStdString() : std::string();
}
