// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/Zaznam.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The record file: a fixed header, the name, the levels and steps packed by
// zlib, and a CRC-32 of all that precedes it. docs/zaznam.md gives the byte
// layout; this is its one reader and one writer.
namespace FormatZaznamu {

// The version written; version 1 kept the speed in whole milliseconds and is
// still read.
inline constexpr int Verze = 2;
inline constexpr int NejstarsiVerze = 1;
// Bounds on what a reader takes in, whatever a header declares: a file of
// more than 8 MiB, a body unpacking to more than 32 MiB, or more than
// 100 million steps (over five days of play) is refused.
inline constexpr std::size_t NejvetsiSoubor = 8u << 20;
inline constexpr std::size_t NejvetsiTelo = 32u << 20;
inline constexpr std::uint32_t NejvicKroku = 100'000'000;
inline constexpr std::size_t NejdelsiJmeno = 1024; // bytes of UTF-8
// The body this program lets a record grow to: packed, however little it
// packs, it stays with the header and the longest name inside NejvetsiSoubor
// (zlib's compressBound adds some 0.03 %, a test checks the margin).
inline constexpr std::size_t NejvetsiTeloZapisu = NejvetsiSoubor - (8u << 10);
inline constexpr TMezeZaznamu MezeZapisu{NejvicKroku, NejvetsiTeloZapisu};

std::vector<std::uint8_t> Zapis(const TZaznam &zaznam);

struct TPrecteno {
  std::optional<TZaznam> zaznam;
  std::string chyba; // one line, when there is no record
};
TPrecteno Precti(const std::uint8_t *data, std::size_t velikost);

} // namespace FormatZaznamu
