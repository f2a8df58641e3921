// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>

// Run-length compressed BMP pixels, decoded only where they are kept.
namespace Rle {

// Reads at most `delka` bytes of bottom-up RLE8 (`bitu` 8) or RLE4 (`bitu` 4)
// data of a picture of `velikost` from `zdroj` and writes the palette indices
// that fall in the top-left `vyrez` into it (Format_Indexed8, as large as the
// part kept, every pixel 0 beforehand). Pixels land where Qt's own decoder
// puts them in the whole picture, runs past a row's end included; nothing
// outside the part is stored, so memory follows the part, not the picture.
// False if the data end inside a literal run.
bool Dekoduj(QIODevice &zdroj, qint64 delka, QSize velikost, int bitu,
             QImage &vyrez);

} // namespace Rle
