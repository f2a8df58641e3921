// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StavHry.h"

// Which button a state leaves to press: one of the three of a game played,
// or the viewer's toggle or its way out while a record is watched.
enum class TTlacitkoHry : std::uint8_t {
  Start,
  Pauza,
  Pokracuj,
  PrepniPrehravani,
  UkoncitPrehravani
};

// Watching a record in place of playing: not at all, going on, halted, or
// played to its end.
enum class TPrehravani : std::uint8_t { Zadne, Bezi, Stoji, Dohrano };

// What the window offers the player; one answer per state, so the buttons
// and the menu never disagree with what a command would do.
struct TStavOvladani {
  bool start = false;
  bool pauza = false;
  bool pokracuj = false;
  TTlacitkoHry fokus = TTlacitkoHry::Start;
  bool prepniPauzu = false;   // menu P / Ctrl+P
  bool zpetDoEditoru = false; // Escape, while a practice game goes on
  // R and O change the speed and the paddle control where no level is in
  // play: the first screen and an ended game's name them.
  bool volbyHry = false;
  // While a record is watched its bar stands in for the three buttons, and
  // Escape leaves it.
  bool prehravac = false;
  bool prehravat = false; // the bar's toggle goes on ("Přehrávat")
  bool pretacet = false;  // the record has steps left: toggle, level, end
  bool operator==(const TStavOvladani &) const = default;
};

// zkouska: a practice game started from the editor, which Escape leaves.
TStavOvladani StavOvladani(TStavHry stav, bool zkouska,
                           TPrehravani prehravani = TPrehravani::Zadne);
