// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The widest and the tallest picture read, in px: far more than the 800 x 600
// field can show, and few enough that the pixels fit easily in memory (64 MB
// at 32 bits per pixel).
inline constexpr int NejvetsiRozmerBitmapy = 4096;

// Loads a BMP file strictly. The headers come first, each kind read at its own
// offsets and checked against the file's size; then only the pixel data they
// declare is read, so neither a huge claim nor an endless file costs memory.
// A file cut short inside its pixels is refused, not shown with garbage rows;
// pixels that compressed data skips take the palette's first colour. Only a
// regular file is opened. On failure returns a null image and says why,
// naming the file.
QImage NactiBitmapu(const QString &cesta, QString &chyba);
