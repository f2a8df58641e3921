// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The game needs a GUI application for its pictures, but no screen. Made on
// first need and never destroyed: after main it would outlive Qt's globals.
void ZajistiAplikaci();

// The data folder beside the benchmark, as the game finds its own.
QString DataProgramu();
