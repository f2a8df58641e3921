// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <optional>

class QTableWidget;
class TNejlepsiSkore;

// "Nejlepší skóre": the player's table of best games, the newest entry
// picked out.
class TfrmNejlepsi : public QDialog {
public:
  explicit TfrmNejlepsi(QWidget *rodic);

  // Fills the table; `nove` is the row to pick out, if any.
  void Napln(const TNejlepsiSkore &tabulka, std::optional<int> nove);

private:
  QTableWidget *tabulka_; // named "tabulka"
};
