// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/OverovaniZaznamu.h"
#include "player/UlozisteSkore.h"
#include "player/UlozisteZaznamu.h"
#include "storage/Cesty.h"

// The player's files that games go into and the window lists, in the
// player's data folder: the records, what reading and verifying them off the
// window's thread found out (kept while this lives), and the best scores,
// shared with any other copy running. The game's session plays into them;
// the table of best scores and the list of records show them.
class TSouboryHrace {
public:
  // The records as the table and the list read them; the session keeps its
  // games in a store of its own, which claims the name of its game in
  // progress.
  const TUlozisteZaznamu &zaznamy() const { return zaznamy_; }
  TOverovaniZaznamu &overovani() { return overovani_; }
  TUlozisteSkore &nejlepsi() { return nejlepsi_; }

private:
  TUlozisteZaznamu zaznamy_{TUlozisteZaznamu::VychoziSlozka()};
  TOverovaniZaznamu overovani_;
  TUlozisteSkore nejlepsi_{Cesty::SouborNejlepsich()};
};
