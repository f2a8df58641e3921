// SPDX-License-Identifier: GPL-3.0-or-later
#include "AplikaceBezObrazovky.h"

#include "storage/Cesty.h"

#include <QGuiApplication>

void ZajistiAplikaci() {
  if (QCoreApplication::instance())
    return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static because QGuiApplication keeps references to argc and argv, so both must stay valid as
  // long as the application object, which here lives until the process ends.
  static int argc = 1;
  static char nazev[] = "cihlobij_bench";
  static char *argv[] = {nazev, nullptr};
  new QGuiApplication(argc, argv);
}

QString DataProgramu() {
  ZajistiAplikaci();
  return Cesty::SlozkaDat(QCoreApplication::applicationDirPath());
}
