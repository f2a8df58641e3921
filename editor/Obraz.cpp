// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Obraz.h"

#include "editor/Plocha.h"

TObraz::TObraz(TPlocha &plocha) : plocha_(plocha) { plocha_.pridej(this); }

TObraz::~TObraz() {
  zmena(obdelnik_);
  plocha_.odeber(this);
}

void TObraz::setLeft(int left) { moveTo(left, top()); }

void TObraz::setTop(int top) { moveTo(left(), top); }

void TObraz::moveTo(int left, int top) {
  if (left == this->left() && top == this->top())
    return;
  // Both places are reported: after a move from x 0 to x 50 the old one needs repainting too, or
  // the picture would stay there.
  zmena(obdelnik_);
  obdelnik_.moveTo(left, top);
  zmena(obdelnik_);
}

void TObraz::setSize(int width, int height) {
  zmena(obdelnik_);
  obdelnik_.setSize(QSize(width, height));
  zmena(obdelnik_);
}

void TObraz::setVisible(bool viditelny) {
  if (viditelny == viditelny_)
    return;
  viditelny_ = viditelny;
  // Goes to the field directly: zmena() tests the flag, already false when hiding, and would drop
  // the repaint that wipes the picture off.
  plocha_.zmena(obdelnik_);
}

void TObraz::setPicture(const QImage &obrazek) {
  obrazek_ = obrazek;
  zmena(obdelnik_);
}

// Only what can be seen needs repainting.
void TObraz::zmena(const QRect &oblast) const {
  if (viditelny_ && !obrazek_.isNull())
    plocha_.zmena(oblast);
}
