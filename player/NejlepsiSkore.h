// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "rules/Rychlost.h"

#include <optional>
#include <vector>

// One finished game in the table.
struct TZaznamSkore {
  QString jmeno;
  int skore = 0;
  int level = 0; // the level the game ended on
  QDateTime kdy;
  TRychlost rychlost = Rychlosti::Vychozi; // the speed it was played at
  QString zaznam; // the file name of its record in the records folder, if any

  bool operator==(const TZaznamSkore &) const = default;
};

// The best games of one player, best first. An equal score ranks below the
// older one; a game past the last place drops out.
class TNejlepsiSkore {
public:
  static constexpr int Mist = 10;

  // The place (from 0) a game with this score would take, if any.
  std::optional<int> Misto(int skore) const;
  // Enters the game where it ranks; its place, if it entered at all.
  std::optional<int> Pridej(const TZaznamSkore &zaznam);

  const std::vector<TZaznamSkore> &Zaznamy() const { return zaznamy_; }

  // The name entered last, offered for the next entry.
  QString PosledniJmeno;

  QByteArray DoJson() const;
  // Nothing when the text is not such a table.
  static std::optional<TNejlepsiSkore> ZJson(const QByteArray &json);

private:
  std::vector<TZaznamSkore> zaznamy_;
};
