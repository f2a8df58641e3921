// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <optional>

class QPushButton;
class QTableWidget;
class TOverovaniZaznamu;
class TUlozisteZaznamu;
struct TZnamyZaznam;

// "Záznamy": the records of the games kept, newest first, each played again
// by the rules to say whether it holds; a row says so while it is found out,
// and is filled in place as more is known. "Přehrát", a double-click or Enter
// on a row closes it with that record chosen to be watched. Its controls
// carry their member's name as object name.
class TSeznamZaznamu : public QDialog {
public:
  explicit TSeznamZaznamu(QWidget *rodic);

  // Every record in the folder, the newest picked, each as `overovani`
  // knows it, or will.
  void Napln(const TUlozisteZaznamu &zaznamy, TOverovaniZaznamu &overovani);
  // The path of the record picked.
  QString Vybrany() const;

private:
  void ukaz(int radek, const QString &soubor,
            const std::optional<TZnamyZaznam> &znamy);

  QTableWidget *tabulka;
  QPushButton *btnPrehrat;
  QPushButton *btnZavrit;
  // Counts the fillings: answers about an earlier one are not for this one.
  long naplneni_ = 0;
};
