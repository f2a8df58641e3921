// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Jazyk.h"

#include <QString>

#include <optional>

// The command line: --help, --version and --overit are answered without a
// window (and without a display); --prehraj names a record for the window to
// play; --lang picks the language of the texts.
namespace PrikazovaRadka {

struct TVolby {
  std::optional<int> navrat; // answered: the exit status; the window not shown
  QString prehraj;           // a record to play in the window
  std::optional<Jazyk::TJazyk> jazyk; // --lang; else the system's
};

// Only what argv holds is looked at; with no arguments nothing is done, so a
// plain start pays nothing for the command line.
TVolby Zpracuj(int argc, char *argv[]);

// Verifies the records, one line each on standard output; 0 only if every
// one replays to what it claims.
int Over(const QStringList &soubory);

} // namespace PrikazovaRadka
