// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QListWidget;
class QPushButton;

// Chooses the level a new game begins at among every level there is, each
// with its number, a small picture of its grid and whether it is shipped or
// the player's own. Enter, a double click or "Hrát" plays the one selected;
// typing a level's number selects it, as each digit is typed the first level
// whose number begins with the digits so far. Its widgets are found by object
// name: "seznamLevelu", "btnHrat", "btnZrusit".
class TfrmVyberLevelu : public QDialog {
public:
  explicit TfrmVyberLevelu(QWidget *rodic);

  // Lists the levels as they are now, `navrh` selected where it is among
  // them (else the first), and lets the player choose: the level chosen, or
  // nothing when cancelled.
  std::optional<int> Vyber(int navrh);

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  void naplnSeznam();
  int cisloNaRadku(int radek) const;
  // The row of level N; -1 when it is not listed.
  int radekLevelu(int cislo) const;
  void napisCifru(QChar cifra);

  QListWidget *seznam_;
  QPushButton *hrat_;
  // The digits typed one after another while a listed level's number begins
  // with them, and the row they selected: any other move of the selection
  // starts afresh.
  QString psane_;
  int psanyRadek_ = -1;
};
