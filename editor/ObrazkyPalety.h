// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The editor's own pictures of the five brick kinds and of the empty cell,
// drawn here so the editor never depends on the picture files beside the
// program.
namespace ObrazkyPalety {

// A 50 × 25 picture of cell code 1 to 5.
QImage Cihla(int kod);
// A 50 × 25 white cell inside a one-pixel black frame; neighbouring cells
// thus show a line two pixels wide between them.
QImage PrazdnaBunka();

} // namespace ObrazkyPalety
