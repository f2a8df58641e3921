// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the main window (which creates the game), then the editor and the
// About box, hidden; then the event loop until the main window closes.

#include "ui/Main.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char *argv[]) {
  QApplication aplikace(argc, argv);
  // No organization name: the program's data and settings folders are then
  // plain "cihlobij".
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  // Desktops match the window to its desktop entry, and so to its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(CIHLOBIJ_APP_ID));
  QIcon ikona;
  for (const QFileInfo &velikost :
       QDir(QStringLiteral(":/ikona")).entryInfoList(QDir::Files))
    ikona.addFile(velikost.filePath());
  QApplication::setWindowIcon(ikona);
  TfrmMain frmMain;
  frmMain.show();
  return QApplication::exec();
}
