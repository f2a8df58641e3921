// Start-up: the main window (which creates the game), then the editor and the
// About box, hidden; then the event loop until the main window closes.

#include "ui/Main.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication aplikace(argc, argv);
  // No organization name: the program's data and settings folders are then
  // plain "cihlobij".
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  TfrmMain frmMain;
  frmMain.show();
  return QApplication::exec();
}
