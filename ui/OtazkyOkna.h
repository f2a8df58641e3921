// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/OtazkyHrace.h"

#include <functional>

class QWidget;
class TNejlepsiAZaznamy;

// What the game's session asks of the player, asked in boxes over the main
// window; the best scores shown in the window's table.
class TOtazkyOkna : public TOtazkyHrace {
public:
  // A practice game's end goes to `zpetDoEditoru`.
  TOtazkyOkna(QWidget *okno, TNejlepsiAZaznamy &nejlepsi,
              std::function<void()> zpetDoEditoru);

  bool Pokracovat(int level, int skore) override;
  std::optional<QString> Jmeno(int skore, const QString &navrh) override;
  void UkazNejlepsi(const TNejlepsiSkore &tabulka,
                    std::optional<int> misto) override;
  void ZpetDoEditoru() override;

private:
  QWidget *okno_;
  TNejlepsiAZaznamy &nejlepsi_;
  std::function<void()> zpetDoEditoru_;
};
