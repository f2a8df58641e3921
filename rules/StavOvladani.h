// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StavHry.h"

// Which of the three buttons a state leaves to press.
enum class TTlacitkoHry : std::uint8_t { Start, Pauza, Pokracuj };

// What the window offers the player; one answer per state, so the buttons
// and the menu never disagree with what a command would do.
struct TStavOvladani {
  bool start = false;
  bool pauza = false;
  bool pokracuj = false;
  TTlacitkoHry fokus = TTlacitkoHry::Start;
  bool prepniPauzu = false;   // menu P / Ctrl+P
  bool zpetDoEditoru = false; // Escape, while a practice game goes on
  bool operator==(const TStavOvladani &) const = default;
};

// zkouska: a practice game started from the editor, which Escape leaves.
TStavOvladani StavOvladani(TStavHry stav, bool zkouska);
