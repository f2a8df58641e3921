// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A level as shared: its identity is the SHA-256 of its file's bytes, so the
// same level shared twice is one level, its author whoever shared it first.
struct TLevelServeru {
  std::string otisk; // SHA-256 of the file, 64 lower-case hex digits
  std::string autor;
  std::int64_t sdilen = 0; // seconds since 1970 UTC
};

// Which levels a listing gives, newest first.
struct TFiltrLevelu {
  std::optional<std::string> autor;
  std::int64_t od = 0; // shared at or after, seconds since 1970 UTC
  int nejvic = 100;
};

// A verified game on a board: a shared level's (by its hash) or the shipped
// levels' from level 1 (TabuleDodanych).
struct TZapisTabule {
  std::int64_t id = 0; // its record's, given when stored
  std::string hrac;
  std::string tabule;
  int skore = 0;
  int level = 0; // the level reached
  int konec = 0; // TKonecHry's byte
  std::int64_t kroku = 0;
  std::int64_t hrano = 0;   // when the game began, seconds since 1970 UTC
  std::int64_t nahrano = 0; // when it was uploaded, the same
};

inline constexpr std::string_view TabuleDodanych = "shipped";

// A failure of the store itself (the database cannot be read or written),
// never of what a client sent: the server answers it with a 500.
class TChybaUloziste : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// What the server keeps: levels, players' public keys, verified records and
// the boards they make. Every engine keeps the same; each may be used from
// many threads at once. Failures throw TChybaUloziste.
class TUlozisteServeru {
public:
  virtual ~TUlozisteServeru() = default;

  // Ties the name to the key unless another key has it already; whether the
  // name is now the key's.
  virtual bool ZaberJmeno(const std::string &jmeno, const std::string &klic,
                          std::int64_t kdy) = 0;
  virtual std::optional<std::string> Klic(const std::string &jmeno) const = 0;

  // Whether the level was new; one already kept stays as it was.
  virtual bool PridejLevel(const TLevelServeru &level,
                           std::string_view soubor) = 0;
  virtual std::vector<TLevelServeru>
  Levely(const TFiltrLevelu &filtr) const = 0;
  virtual std::optional<TLevelServeru>
  Level(const std::string &otisk) const = 0;
  virtual std::optional<std::string>
  SouborLevelu(const std::string &otisk) const = 0;

  // Keeps a verified record with its entry, identified by `otisk` (the
  // record file's hash): the id given to it, or the id of the same file kept
  // before.
  virtual std::int64_t PridejZaznam(const TZapisTabule &zapis,
                                    const std::string &otisk,
                                    std::string_view soubor) = 0;
  // Each player's best game on the board, best first: the higher score, and
  // of equal ones the earlier upload.
  virtual std::vector<TZapisTabule> Tabule(const std::string &tabule,
                                           int nejvic) const = 0;
  // The player's best game on each board they played.
  virtual std::vector<TZapisTabule> Hrace(const std::string &jmeno) const = 0;
  virtual std::optional<std::string> SouborZaznamu(std::int64_t id) const = 0;
};
