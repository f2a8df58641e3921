// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/PosluchacHry.h"

#include <QString>

// A listener that hears the game and lets it go, as a window that shows
// nothing would; only the last message is kept, to fail a benchmark with.
class TTichyPosluchac : public TPosluchacHry {
public:
  void udalosti(const TUdalosti &) override {}
  void zmena() override {}
  void zprava(const QString &text) override { posledni = text; }
  void chyba(const QString &text) override { posledni = text; }

  QString posledni;
};
