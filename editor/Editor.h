#pragma once

#include <QDialog>

// The level editor window.
class Tfrmeditor : public QDialog {
public:
  explicit Tfrmeditor(QWidget *rodic);
};
