// Tests run without a screen unless a display is asked for, and never see
// the real home folder: the player's data and settings go to a folder of
// their own.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir domov;
  if (!domov.isValid())
    return 2;
  qputenv("XDG_DATA_HOME", QFile::encodeName(domov.filePath("data")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.filePath("config")));
  QApplication aplikace(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
