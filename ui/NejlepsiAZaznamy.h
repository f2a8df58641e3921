// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/OverovaniZaznamu.h"
#include "player/UlozisteSkore.h"
#include "storage/Cesty.h"
#include "ui/Odlozene.h"

#include <functional>
#include <optional>

class QString;
class QWidget;
class TSeznamZaznamu;
class TTabulkaNejlepsich;

// The best scores and the records as the main window shows them: where they
// are kept, the records read and verified off the window's thread, and the
// two dialogs that list them. A record picked in either is played in the
// window.
class TNejlepsiAZaznamy {
public:
  // The dialogs belong to `okno`. A record picked goes to `prehraj`; what
  // went wrong reading the best scores, to `chyba`.
  TNejlepsiAZaznamy(QWidget *okno, std::function<void(const QString &)> prehraj,
                    std::function<void(const QString &)> chyba);

  const TUlozisteZaznamu &zaznamy() const { return zaznamy_; }
  TOverovaniZaznamu &overovani() { return overovani_; }
  TUlozisteSkore &nejlepsi() { return nejlepsi_; }

  // Builds the dialogs now, if not yet.
  void postav();
  void ukazZaznamy();
  void ukazTabulku();
  // The table given, with the new score's place marked.
  void ukazNejlepsi(const TNejlepsiSkore &tabulka, std::optional<int> nove);

private:
  std::function<void(const QString &)> prehraj_;
  std::function<void(const QString &)> chyba_;
  TOdlozene<TTabulkaNejlepsich> tabulkaNejlepsich_;
  TOdlozene<TSeznamZaznamu> seznamZaznamu_;
  // The records, as the tables and the list of records read them.
  TUlozisteZaznamu zaznamy_{TUlozisteZaznamu::VychoziSlozka()};
  // What it found out is kept while the window lives.
  TOverovaniZaznamu overovani_;
  // The best scores, shared with any other copy running.
  TUlozisteSkore nejlepsi_{Cesty::SouborNejlepsich()};
};
