// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Why a record is refused, or does not replay to what it claims: a code and
// the numbers its sentence gives, in order. The reader and the replay are
// plain C++; TextDuvodu says it to the player in their language.
enum class TKodDuvodu : std::uint8_t {
  // The file and its header.
  PrilisVelky, // the limit in MiB
  NeniZaznam,
  KonciVHlavicce,
  Verze,    // the file's version, the oldest and newest read
  Pravidla, // the rules' version played, the one played here
  KontrolniSoucet,
  Interval,        // the value
  VyhrazenyBajt,   // the value
  PrubehRychlosti, // the value
  VelikostMicku,   // width, height
  VelikostPlosiny, // width, height
  PrvniLevel,      // the value
  DosazenyLevel,   // the value
  KonecHry,        // the value
  Skore,           // the value
  Zivoty,          // the value
  MocKroku,        // the steps claimed, the most taken
  MocDat,          // the bytes claimed, the most taken
  DelkaJmena,      // the value
  DelkaSouboru,
  // The packed body.
  RozbaleniNaVic, // the bytes claimed
  RozbaleniUseknute,
  RozbaleniPoskozene,
  RozbaleniNaMene,   // the bytes unpacked, the bytes claimed
  ZaRozbalenimBajty, // how many
  NejdeRozbalit,
  DataZkracena,
  ZadnyLevel,
  KonecUprostredLevelu,
  LevelyNejdouPoSobe, // the number found
  PoNecitelnemLevelu,
  LevelPoskozeny, // the level
  KodCihly,       // the level, the code
  KrokuVic,
  PlosinaMimoPole, // the step, the paddle's left edge
  KrokyPoskozene,
  KrokuJinak, // the steps there are, the steps claimed
  // Replaying it.
  KrokyPoKonci, // the step
  OvereniPreruseno,
  JinyKonec,  // the end replayed, the end claimed (TKonecHry)
  JineSkore,  // replayed, claimed
  JinyLevel,  // replayed, claimed
  JineZivoty, // replayed, claimed
};

struct TDuvodZaznamu {
  TKodDuvodu kod = TKodDuvodu::NeniZaznam;
  std::array<std::int64_t, 3> cisla{};

  bool operator==(const TDuvodZaznamu &) const = default;
};
