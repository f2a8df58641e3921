// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"

// Where everything in the main window stands at its designed size: the field
// at the left, the column of labels and buttons beside it. Lefts in the
// column are those of the designed window; when the window is resized the
// column keeps them relative to the field's right edge.
struct TRozvrzeniOkna {
  // A caption and its value on one line of the column.
  struct TRadek {
    int top;
    int sirkaPopisu; // the caption's width in the font it was designed for
    int leftHodnoty;
  };

  int sirkaPole;
  int vyskaPole;
  int sirkaSloupce; // right of the field, to the window's edge
  // The least field the window can be made to show.
  int nejmensiSirkaPole;
  int nejmensiVyskaPole;
  int leftSloupce; // captions, the end of a game and the buttons start here
  TRadek level;
  TRadek skore;
  TRadek zivoty;
  int topKonce; // the end-of-game label
  int sirkaTlacitka;
  int vyskaTlacitka;
  int topStart;
  int topPauza;
  int topPokracuj;
  // The viewer's bar, while a record is watched: in place of the buttons and
  // the end-of-game label, a row of buttons every radekPrehravace px.
  int topPrehravace;
  int sirkaPrehravace;
  int radekPrehravace;
  int pismoOkna;  // px
  int pismoKonce; // px: the end-of-game label's largest size
  // The window's top-left corner on the screen.
  int oknoLeft;
  int oknoTop;

  constexpr int sirkaKlienta() const { return sirkaPole + sirkaSloupce; }
  constexpr int vyskaKlienta() const { return vyskaPole; }
};

inline constexpr TRozvrzeniOkna RozvrzeniOkna{
    .sirkaPole = Cihlobij::SirkaPole,
    .vyskaPole = Cihlobij::VyskaPole,
    .sirkaSloupce = 107,
    .nejmensiSirkaPole = 400,
    .nejmensiVyskaPole = 300,
    .leftSloupce = 808,
    .level = {.top = 8, .sirkaPopisu = 39, .leftHodnoty = 848},
    .skore = {.top = 32, .sirkaPopisu = 42, .leftHodnoty = 856},
    .zivoty = {.top = 56, .sirkaPopisu = 39, .leftHodnoty = 851},
    .topKonce = 232,
    .sirkaTlacitka = 75,
    .vyskaTlacitka = 25,
    .topStart = 96,
    .topPauza = 144,
    .topPokracuj = 192,
    .topPrehravace = 96,
    .sirkaPrehravace = 91,
    .radekPrehravace = 29,
    .pismoOkna = 14,
    .pismoKonce = 18,
    .oknoLeft = 30,
    .oknoTop = 50,
};
