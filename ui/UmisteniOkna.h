// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct TUmisteniOkna {
  QPoint poloha; // the window's top-left corner
  QSize klient;  // the field and the column
};

// Where the main window opens and how large its client is, on a screen whose
// free area is `dostupne`; `navic` is what the window adds to its client
// (the menu bar, a frame where known). At its designed size when that fits;
// otherwise smaller, the field keeping its proportions as far as the least
// field allows, and never larger than the free area unless that is
// narrower than the column itself. The corner stays at its
// designed place unless that would put part of the window outside.
TUmisteniOkna UmisteniOkna(const QRect &dostupne, const QSize &navic);
