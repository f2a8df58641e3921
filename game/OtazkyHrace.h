// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/NejlepsiSkore.h"

#include <QString>

#include <optional>

// What a game's session asks of the player, and shows, through the window.
class TOtazkyHrace {
public:
  // A game left going on, at this level and score: go on with it?
  virtual bool Pokracovat(int level, int skore) = 0;
  // A score good enough for the table: the name to enter it under, offered
  // `navrh`; nothing when the player would rather not.
  virtual std::optional<QString> Jmeno(int skore, const QString &navrh) = 0;
  // The table, the game just entered at `misto`.
  virtual void UkazNejlepsi(const TNejlepsiSkore &tabulka,
                            std::optional<int> misto) = 0;
  // A practice game is over: the grid goes back to the editor.
  virtual void ZpetDoEditoru() = 0;

protected:
  ~TOtazkyHrace() = default;
};
