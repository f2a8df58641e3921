// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QListView;
class QPushButton;
class TModelLevelu;
class TUlozisteLevelu;

// Chooses the level a new game begins at among every level there is, each
// with its number, a small picture of its grid and whether it is shipped or
// the player's own (TModelLevelu: only the rows in sight are read and drawn).
// Enter, a double click or "Hrát" plays the one selected; typing a level's
// number selects it, as each digit is typed the first level whose number
// begins with the digits so far. Its widgets are found by object name:
// "seznamLevelu" (a list view over the levels), "btnHrat", "btnZrusit".
class TVyberLevelu : public QDialog {
public:
  TVyberLevelu(const TUlozisteLevelu &levely, QWidget *rodic);

  // Lists the levels as they are now, `navrh` selected where it is among
  // them (else the first), and lets the player choose: the level chosen, or
  // nothing when cancelled.
  std::optional<int> Vyber(int navrh);

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  int radek() const;
  void vyberRadek(int radek);
  void napisCifru(QChar cifra);

  TModelLevelu *levely_;
  QListView *seznam_;
  QPushButton *hrat_;
  // The digits typed one after another while a listed level's number begins
  // with them, and the row they selected: any other move of the selection
  // starts afresh.
  QString psane_;
  int psanyRadek_ = -1;
};
