// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/DuvodZaznamu.h"
#include "player/Zaznam.h"
#include "rules/Partie.h"
#include "rules/ZdrojLevelu.h"

#include <optional>
#include <stop_token>

// A recorded game played again by the rules: its levels as the record keeps
// them, the paddle at each step where the record has it. The ball is set
// going again wherever the game had halted it (a lost ball, a level cleared),
// since pauses change only when steps happen, never what they do.
class TPrehraniZaznamu : private TZdrojLevelu {
public:
  explicit TPrehraniZaznamu(const TZaznam &zaznam);
  TPrehraniZaznamu(const TPrehraniZaznamu &) = delete;
  TPrehraniZaznamu &operator=(const TPrehraniZaznamu &) = delete;

  // The game laid out at its first level, as it began.
  TUdalosti Zacni();
  // The next recorded step; nothing once the steps are all taken, or when
  // the record has a step the game can no longer take (Chyba()).
  std::optional<TUdalosti> Krok();

  const TZaznam &zaznam() const { return zaznam_; }
  const TPartie &partie() const { return partie_; }
  long krok() const { return krok_; }
  long kroku() const { return zaznam_.pocetKroku(); }
  bool naKonci() const { return krok_ == kroku() || chyba_.has_value(); }
  const std::optional<TDuvodZaznamu> &chyba() const { return chyba_; }
  // The grid of the level now played, as recorded.
  const TMapa *mapa() const;

private:
  bool Existuje(int level) const override;
  std::optional<TMapa> Nacti(int level) override;

  const TZaznam &zaznam_;
  TCteniKroku cteni_;
  std::optional<TMapa> mapa_; // the level last laid out
  TPartie partie_;
  long krok_ = 0;
  std::optional<TDuvodZaznamu> chyba_;
};

// What replaying a whole record gave, against what it claims.
struct TOvereniZaznamu {
  bool souhlasi = false;
  std::optional<TDuvodZaznamu> duvod; // why not
  TKonecHry konec = TKonecHry::Rozehrana;
  int skore = 0;
  int level = 0;
  int zivoty = 0;
  long kroku = 0;
  bool preruseno = false; // stopped before the end: nothing verified
};
// Plays the record from its start to its end. A stop requested ends it
// early, unverified: a long record takes seconds.
TOvereniZaznamu Dohraj(TPrehraniZaznamu &prehrani, std::stop_token stop = {});
TOvereniZaznamu OverZaznam(const TZaznam &zaznam, std::stop_token stop = {});
// How a game stands, in the record's terms: ended, or still going on.
TKonecHry KonecPartie(const TPartie &partie);
