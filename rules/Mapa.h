// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The cell codes of one level, column-major: record k is column k / 17 + 1,
// row k % 17 + 1.
using TMapa = std::array<std::int32_t, Cihlobij::PocetBunek>;

namespace Cihlobij {

// A level is cleared when its last breakable brick goes, so one without any
// could never be.
constexpr bool LzeDohrat(const TMapa &kody) {
  return std::any_of(kody.begin(), kody.end(), Rozbitelna);
}

} // namespace Cihlobij
