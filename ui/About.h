// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// "O programu": the program's name, its version and a short note, in an
// editable text box that keeps the user's edits until the program ends.
class TfrmAbout : public QDialog {
public:
  // The text box is named "txtOProgramu".
  explicit TfrmAbout(QWidget *rodic);
};
