// SPDX-License-Identifier: GPL-3.0-or-later
// Tests run without a screen unless a display is asked for, and with settings
// and data folders of their own, never the user's.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Set before the application object exists, which reads them.
  const QTemporaryDir domov;
  if (!domov.isValid())
    qFatal("no temporary folder for the tests' settings");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(domov.filePath("data")));
  QApplication aplikace(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
