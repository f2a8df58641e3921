// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name a player types for the table of best scores.
namespace JmenoHrace {

// Longest name kept, in characters as a person counts them.
constexpr int NejvicZnaku = 40;

// Spaces around the name go; an empty name becomes "Hráč"; a long one is cut
// after `NejvicZnaku` characters as seen on screen, never inside one: an emoji,
// a flag or a letter with its accents stays whole or goes whole.
QString Ocisti(const QString &zadane);

} // namespace JmenoHrace
