// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/Chyba.h"

#include <QString>

// The first failure of its kind in a run is told; later ones would only
// repeat it, a box at a time, while the player can do nothing about it.
class TPrvniChyba {
public:
  // The failure's text if this is the first; empty otherwise.
  template <typename T> QString Ohlas(const TVysledek<T> &vysledek) {
    if (vysledek || ohlasena_)
      return {};
    ohlasena_ = true;
    return vysledek.chyba().text;
  }
  // Told already, in other words.
  void Ohlasena() { ohlasena_ = true; }

private:
  bool ohlasena_ = false;
};
