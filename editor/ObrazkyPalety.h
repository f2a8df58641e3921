// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The editor's own pictures of the five brick kinds, drawn here so the
// palette never depends on the picture files beside the program.
namespace ObrazkyPalety {

// A 50 × 25 picture of cell code 1 to 5.
QImage Cihla(int kod);

} // namespace ObrazkyPalety
