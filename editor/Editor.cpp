#include "editor/Editor.h"

Tfrmeditor::Tfrmeditor(QWidget *rodic) : QDialog(rodic) {
  setWindowTitle(QStringLiteral("Editor"));
  move(0, 0);
  setFixedSize(800, 600);
}
