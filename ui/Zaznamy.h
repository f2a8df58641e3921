// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;
class TUlozisteZaznamu;

// "Záznamy": the records of the games kept, newest first, each played again
// by the rules to say whether it holds. "Přehrát", a double-click or Enter
// on a row closes it with that record chosen to be watched. Its controls
// carry their member's name as object name.
class TfrmZaznamy : public QDialog {
public:
  explicit TfrmZaznamy(QWidget *rodic);

  // Reads and verifies every record in the folder; the newest is picked.
  void Napln(const TUlozisteZaznamu &zaznamy);
  // The path of the record picked.
  QString Vybrany() const;

private:
  QTableWidget *tabulka;
  QPushButton *btnPrehrat;
  QPushButton *btnZavrit;
};
