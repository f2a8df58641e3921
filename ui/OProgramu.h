// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// "O programu": the program's name, its version and a short note, in a text
// box that only shows them: nothing typed, pasted or middle-clicked into it
// changes a word, though the text can still be selected and copied.
class TOProgramu : public QDialog {
public:
  // The text box is named "txtOProgramu".
  explicit TOProgramu(QWidget *rodic);
};
