// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/DuvodZaznamu.h"
#include "player/Zaznam.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The record file: a fixed header, the name, the levels and steps packed by
// zlib, and a CRC-32 of all that precedes it. docs/zaznam.md gives the byte
// layout; this is its one reader and one writer.
namespace FormatZaznamu {

// The version written; version 1 kept the speed in whole milliseconds and is
// still read.
inline constexpr int Verze = 2;
inline constexpr int NejstarsiVerze = 1;
// Bounds on what a reader takes in, whatever a header declares, and on what
// this program writes (MezeZaznamu).
inline constexpr std::size_t NejvetsiSoubor = MezeZaznamu::Soubor;
inline constexpr std::size_t NejvetsiTelo = MezeZaznamu::Telo;
inline constexpr std::uint32_t NejvicKroku = MezeZaznamu::Kroku;
inline constexpr std::size_t NejdelsiJmeno = 1024; // bytes of UTF-8
inline constexpr std::size_t NejvetsiTeloZapisu = MezeZaznamu::TeloZapisu;
inline constexpr TMezeZaznamu MezeZapisu = MezeZaznamu::Zapisu;

std::vector<std::uint8_t> Zapis(const TZaznam &zaznam);

struct TPrecteno {
  std::optional<TZaznam> zaznam;
  TDuvodZaznamu chyba{}; // why, when there is no record
};
TPrecteno Precti(const std::uint8_t *data, std::size_t velikost);

} // namespace FormatZaznamu
