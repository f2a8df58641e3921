// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// One pointer move of the step trace's stream, made before the given step of
// a game begun at the given level.
struct TPohybStopy {
  int level = 0;
  long krok = 0;
  int x = 0;
  int y = 0;
};

// The stream as the trace's text file keeps it, a move a line; empty when the
// file cannot be read.
std::vector<TPohybStopy> NactiPohybyStopy(const QString &soubor);
