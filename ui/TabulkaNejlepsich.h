// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <optional>

class QTableWidget;
class TNejlepsiSkore;
class TOverovaniZaznamu;
class TUlozisteZaznamu;

// "Nejlepší skóre": the player's table of best games, the newest entry
// picked out, each marked whether its record proves it. A double-click on an
// entry with a record closes it with that record chosen to be watched.
class TTabulkaNejlepsich : public QDialog {
public:
  explicit TTabulkaNejlepsich(QWidget *rodic);

  // Fills the table; `nove` is the row to pick out, if any. The records are
  // looked for in `zaznamy`; a mark `overovani` does not know yet says so,
  // and is set in place once it is known.
  void Napln(const TNejlepsiSkore &tabulka, std::optional<int> nove,
             const TUlozisteZaznamu &zaznamy, TOverovaniZaznamu &overovani);
  // The path of the record of the entry double-clicked.
  QString Vybrany() const { return vybrany_; }

private:
  // The mark: proven or not, or nothing yet while it is being found out.
  void oznac(int radek, std::optional<bool> overeno);

  QTableWidget *tabulka_; // named "tabulka"
  QString vybrany_;
  // Counts the fillings: answers about an earlier one are not for this one.
  long naplneni_ = 0;
};
