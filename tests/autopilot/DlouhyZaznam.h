// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/Zaznam.h"
#include "rules/Mapa.h"

#include <QSize>

#include <cstdint>

// The record of a game as long as wanted, made by the rules alone: on one
// level that cannot be cleared, its last brick walled in, the paddle kept
// under the ball, which so never falls, for `kroku` steps. Then,
// if `dohrat`, the paddle keeps out of the ball's way until the game is lost
// (a few thousand steps more). Its header claims what the game did.
TZaznam DlouhyZaznam(std::uint32_t kroku, QSize micek, QSize plosina,
                     bool dohrat);

// The one level a short game is played on: two full rows of bricks.
TMapa LevelKratkeHry();
// A short game by the rules on that level, ball 10 × 10 and paddle 80 × 10:
// the paddle follows the ball for `kroku` steps; then, if `dohrat`, it keeps
// to the left wall until the game ends, and otherwise the game is left going
// on, halted. Its header claims what the game did.
TZaznam KratkaHra(std::int64_t datum, int kroku, bool dohrat);
