// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the whole game shares: sizes, the brick grid, cell codes and data paths.

#include <cstdint>

namespace Cihlobij {

// Playing field, in pixels, origin at the top-left of the window's client area.
inline constexpr int SirkaPole = 800;
inline constexpr int VyskaPole = 600;

// Brick grid: 16 columns × 17 rows of 50 × 25 px cells, numbered from 1.
inline constexpr int Sloupcu = 16;
inline constexpr int Radku = 17;
inline constexpr int SirkaCihly = 50;
inline constexpr int VyskaCihly = 25;
inline constexpr int PocetBunek = Sloupcu * Radku; // 272, held column-major

// A level file is exactly this many signed 32-bit little-endian records.
inline constexpr int VelikostBunkySouboru = 4; // bytes
inline constexpr int VelikostLevelu =
    PocetBunek * VelikostBunkySouboru; // 1088 bytes

// Cell codes as stored in level files and painted by the editor.
inline constexpr int KodPrazdna = 0;
inline constexpr int KodCtyriRany = 4;
inline constexpr int KodNeznicitelna = 5;
inline constexpr int KodMax = 5;

// Changes whenever a step could come out differently: a record of a game
// replays only under the rules it was played by.
inline constexpr int VerzePravidel = 1;

// The highest level number the program asks the player for.
inline constexpr int NejvyssiCisloLevelu = 99999;

// Codes 1 to 4 break; a level is cleared when the last of them goes.
constexpr bool Rozbitelna(int kod) { return kod >= 1 && kod <= KodCtyriRany; }

inline constexpr int HorniPlosiny = 550; // px: the paddle's fixed top
inline constexpr int StredPole = 400;    // px: start positions centre on it
inline constexpr int HraniceZtraty =
    575; // px: a ball whose top is below it is lost
inline constexpr int BodyZaCihlu = 20;     // score per destroyed brick
inline constexpr int PosunKlavesou = 8;    // px per step while an arrow is held
inline constexpr int ZakladniRychlost = 4; // px per step
inline constexpr int ZivotyNaZacatku = 3;  // spare balls

// The paddle and ball pictures the rules can play with, in px. The ball must
// start well inside the field, above the paddle line, and can be lost; the
// paddle needs its five zones of at least 1 px each, room to move between the
// walls, and must end inside the field.
inline constexpr int NejsirsiKulicka = 100; // px

// The longest vertical step: only the paddle's outer zones change |DY|, to
// ZakladniRychlost - 1 or + 1.
inline constexpr int NejvetsiKrokSvisle = ZakladniRychlost + 1;
// A ball of height H falling by DY meets the bottom wall on the first step
// that would take its bottom past the field, so with its top at least
// VyskaPole - H - DY + 1; it is lost only if that top is below HraniceZtraty.
// Every ball can be lost only while H + DY stays within
// VyskaPole - HraniceZtraty: a taller one bounces off the floor for ever.
inline constexpr int NejvyssiKulicka =
    VyskaPole - HraniceZtraty - NejvetsiKrokSvisle; // 20 px
static_assert(NejvyssiKulicka >= 1, "no ball could ever be lost");
inline constexpr int NejuzsiPlosina = 5;    // px
inline constexpr int NejsirsiPlosina = 790; // px
inline constexpr int NejvyssiPlosina = 50;  // px: from its top to the bottom

// Grid index (column, row from 1) to the position in a column-major array.
constexpr int IndexBunky(int sloupec, int radek) {
  return (sloupec - 1) * Radku + (radek - 1);
}

} // namespace Cihlobij
