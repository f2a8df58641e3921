// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <functional>

class QImage;
class QPainter;

// How pictures are laid on the brick grid, in the field's own pixels: each at
// its own size from its rectangle's top-left and cut off at the rectangle.
// The game's field and the editor's grid are painted by it alike.
namespace KresbaMrizky {

// Cell (column, row from 1).
QRect Bunka(int sloupec, int radek);

// Only what falls inside `oblast` is drawn; a null picture draws nothing.
void Obrazek(QPainter &malir, const QRect &oblast, const QRect &obdelnik,
             const QImage &obrazek);

// Every cell `oblast` touches, with the picture `obrazekBunky` gives it;
// where it gives none, the cell keeps what was painted under it.
void Mrizka(
    QPainter &malir, const QRect &oblast,
    const std::function<const QImage *(int sloupec, int radek)> &obrazekBunky);

} // namespace KresbaMrizky
