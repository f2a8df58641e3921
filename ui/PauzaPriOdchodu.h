// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;
class THra;

// Halts a running ball, as Pauza does, when the focus leaves the game's
// window: for another application's window, or none of ours, when the player
// chose so (the default); for one of the game's own windows (the editor, a
// table, a message) only when chosen too. Otherwise the ball goes on, as it
// always did under the game's own windows.
class TPauzaPriOdchodu : public QObject {
public:
  TPauzaPriOdchodu(QWidget &okno, THra &hra);

  void setPriOdchodu(bool pauza) { priOdchodu_ = pauza; }
  void setProVlastniOkna(bool pauza) { proVlastniOkna_ = pauza; }

private:
  void fokus(QWindow *fokus);
  // A window of the game: its window, or one that belongs to it, however
  // far down (a message over the editor over the game).
  bool nase(const QWindow *fokus) const;

  QWidget &okno_;
  THra &hra_;
  // Where the focus was: a window of ours that closed leaves the focus with
  // none, which is no departure.
  QPointer<QWindow> predtim_;
  bool priOdchodu_ = true;
  bool proVlastniOkna_ = false;
};
