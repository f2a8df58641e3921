// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// What kind of thing went wrong with a file; callers that act on it (a name
// taken is tried again, a level that is not there ends the game) ask this,
// never the text.
enum class TDruhChyby {
  NelzeOtevrit,  // missing, no access, or not a regular file
  NelzeCist,     // opened, but reading failed
  Zkraceny,      // ends before all the format needs
  Poskozeny,     // not of the format, or a value in it out of range
  Nepodporovany, // of the format, but a kind this program does not read
  PrilisVelky,   // larger than anything of its kind can be
  NelzeZapsat,   // nothing was written, or nothing changed
  Obsazeno,      // a new file was asked for and something goes by the name
  NeznamaSlozka, // the folder it belongs in cannot be determined
  Nevhodny,      // read, but of no use for what it was asked for
};

// One failure: its kind, the file it concerns (empty when none) and one line
// for the player, already translated.
struct TChyba {
  TDruhChyby druh = TDruhChyby::NelzeCist;
  QString soubor;
  QString text;
};

// A value, or why there is none.
template <typename T> class TVysledek {
public:
  TVysledek(T hodnota) : obsah_(std::move(hodnota)) {}
  TVysledek(TChyba chyba) : obsah_(std::move(chyba)) {}

  bool ok() const { return std::holds_alternative<T>(obsah_); }
  explicit operator bool() const { return ok(); }
  T &operator*() { return std::get<T>(obsah_); }
  const T &operator*() const { return std::get<T>(obsah_); }
  T *operator->() { return &std::get<T>(obsah_); }
  const T *operator->() const { return &std::get<T>(obsah_); }
  // Only when not ok().
  const TChyba &chyba() const { return std::get<TChyba>(obsah_); }

private:
  std::variant<T, TChyba> obsah_;
};

// Done, or why not: what a writer returns.
template <> class TVysledek<void> {
public:
  TVysledek() = default;
  TVysledek(TChyba chyba) : chyba_(std::move(chyba)) {}

  bool ok() const { return !chyba_; }
  explicit operator bool() const { return ok(); }
  // Only when not ok().
  const TChyba &chyba() const { return chyba_.value(); }

private:
  std::optional<TChyba> chyba_;
};
