// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/Chyba.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// The widest and the tallest picture read, in px: far more than the 800 x 600
// field can show, and few enough that the pixels fit easily in memory (64 MB
// at 32 bits per pixel).
inline constexpr int NejvetsiRozmerBitmapy = 4096;

// What a picture's role can use of it, known before its pixels are read.
struct TUcelObrazku {
  // Why a picture of the size its header declares cannot serve; empty if it
  // can. Unset: any size the reader takes.
  std::function<QString(QSize)> vadaRozmeru{};
  // Only this top-left part is ever shown: only it is decoded and kept.
  // Empty: the whole picture.
  QSize vyrez{};
};

// Loads a BMP file strictly. The headers come first, each kind read at its own
// offsets and checked against the file's size; then only the pixel data they
// declare is read, so neither a huge claim nor an endless file costs memory.
// A file cut short inside its pixels is refused, not shown with garbage rows;
// pixels that compressed data skips take the palette's first colour. Only a
// regular file is opened. On failure says why, naming the file; a size the
// role refuses is TDruhChyby::Nevhodny, with the role's reason. A picture
// larger than `ucel.vyrez` costs memory for the part only: the rows and bytes
// outside it are never read, compressed data are walked without storing what
// falls outside.
TVysledek<QImage> NactiBitmapu(const QString &cesta,
                               const TUcelObrazku &ucel = {});
