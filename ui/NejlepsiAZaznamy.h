// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Odlozene.h"

#include <functional>
#include <optional>

class QString;
class QWidget;
class TNejlepsiSkore;
class TSeznamZaznamu;
class TSouboryHrace;
class TTabulkaNejlepsich;

// The best scores and the records as the main window shows them: the two
// dialogs that list the player's files. A record picked in either is played
// in the window.
class TNejlepsiAZaznamy {
public:
  // The dialogs belong to `okno`. A record picked goes to `prehraj`; what
  // went wrong reading the best scores, to `chyba`.
  TNejlepsiAZaznamy(QWidget *okno, TSouboryHrace &soubory,
                    std::function<void(const QString &)> prehraj,
                    std::function<void(const QString &)> chyba);

  // Builds the dialogs now, if not yet.
  void postav();
  void ukazZaznamy();
  void ukazTabulku();
  // The table given, with the new score's place marked.
  void ukazNejlepsi(const TNejlepsiSkore &tabulka, std::optional<int> nove);

private:
  TSouboryHrace &soubory_;
  std::function<void(const QString &)> prehraj_;
  std::function<void(const QString &)> chyba_;
  TOdlozene<TTabulkaNejlepsich> tabulkaNejlepsich_;
  TOdlozene<TSeznamZaznamu> seznamZaznamu_;
};
