// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TPohledPole;

// Keeps the pointer inside the field while the ball runs, when the player
// chose so: the field takes every pointer move (a grab), and a move that
// leaves the field puts the pointer back on its nearest point. Let go
// whenever the ball halts, the window loses the focus, or any other window
// opens over it (a menu, a dialog, a message), and taken again once none of
// that holds.
class TDrzeniUkazatele : public QObject {
public:
  explicit TDrzeniUkazatele(TPohledPole &pole);

  void setZapnuto(bool zapnuto);
  // Whether the ball runs, after every change of the game.
  void setMicekBezi(bool bezi);

protected:
  bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
  // Whether the pointer is held now: the field may have lost the grab to a
  // menu.
  bool drzi() const;
  void obnov();
  void vratDoPole(const QPoint &bod);

  TPohledPole &pole_;
  bool zapnuto_ = false;
  bool bezi_ = false;
};
