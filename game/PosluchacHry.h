// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/PosluchacUdalosti.h"

#include <QString>

// Whatever reacts to the game: the window's labels, buttons and field.
// Everything it shows follows from the game's state and the events; the game
// touches no widget.
class TPosluchacHry : public TPosluchacUdalosti {
public:
  // A command or a timer tick has changed the game: show it as it now is.
  virtual void zmena() = 0;
  // A level could not be played and ended the game: as a plain message when
  // its file could not be opened, as an error otherwise. Told after zmena().
  virtual void zprava(const QString &text) = 0;
  virtual void chyba(const QString &text) = 0;

protected:
  ~TPosluchacHry() = default;
};
