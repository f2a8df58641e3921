// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PrehraniZaznamu.h"
#include "player/Zaznam.h"

#include <stop_token>

// A record played by the rules to its last step: how it verifies, and the
// game as it stands there, so that a game can go on from it without playing
// it all again. Made where a long replay keeps nobody waiting; neither copied
// nor moved, as the replay refers to the record.
class TPrehranyZaznam {
public:
  // Plays it at once; a stop requested cuts the play short, unverified.
  explicit TPrehranyZaznam(TZaznam zaznam, std::stop_token stop = {});
  TPrehranyZaznam(const TPrehranyZaznam &) = delete;
  TPrehranyZaznam &operator=(const TPrehranyZaznam &) = delete;

  const TZaznam &zaznam() const { return zaznam_; }
  const TOvereniZaznamu &overeni() const { return overeni_; }
  // The game at the step the play stopped at.
  const TPartie &partie() const { return prehrani_.partie(); }
  // The grid of the level it stands on, as recorded.
  const TMapa *mapa() const { return prehrani_.mapa(); }
  // The record, for a game to go on with; nothing else here is of use after.
  TZaznam vezmiZaznam() { return std::move(zaznam_); }

private:
  TZaznam zaznam_;
  TPrehraniZaznamu prehrani_;
  TOvereniZaznamu overeni_;
};
