// SPDX-License-Identifier: GPL-3.0-or-later
// Tests run without a screen unless a display is asked for, and with settings
// and data folders of their own, never the user's.

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The screen without a display: as large as the display the real-window
// tests use, unless CIHLOBIJ_TEST_OBRAZOVKA asks for another ("640x480").
// Without window frames, so that a window is exactly as large as it says.
QByteArray obrazovka(const QTemporaryDir &slozka) {
  const QStringList rozmery = qEnvironmentVariable("CIHLOBIJ_TEST_OBRAZOVKA",
                                                   QStringLiteral("1280x1024"))
                                  .split(QLatin1Char('x'));
  if (rozmery.size() != 2)
    qFatal("CIHLOBIJ_TEST_OBRAZOVKA is not WIDTHxHEIGHT");
  const QString cesta = slozka.filePath(QStringLiteral("obrazovka.json"));
  QFile soubor(cesta);
  const QByteArray obsah =
      QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": )"
                     R"("test", "x": 0, "y": 0, "width": %1, "height": %2, )"
                     R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
          .arg(rozmery[0].toInt())
          .arg(rozmery[1].toInt())
          .toUtf8();
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size())
    qFatal("cannot write the screen's description");
  return "offscreen:configfile=" + QFile::encodeName(cesta);
}

// Each test gets a data folder of its own: what one test's games leave (a
// game going on, records, scores) is not found by the next.
class TSlozkaKazdemuTestu : public ::testing::EmptyTestEventListener {
public:
  explicit TSlozkaKazdemuTestu(const QTemporaryDir &domov) : domov_(domov) {}
  void OnTestStart(const ::testing::TestInfo &) override {
    qputenv("XDG_DATA_HOME", QFile::encodeName(domov_.filePath(
                                 QStringLiteral("data-%1").arg(++testu_))));
  }

private:
  const QTemporaryDir &domov_;
  int testu_ = 0;
};

} // namespace

int main(int argc, char *argv[]) {
  // Set before the application object exists, which reads them.
  const QTemporaryDir domov;
  if (!domov.isValid())
    qFatal("no temporary folder for the tests' settings");
  const QString platforma = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (platforma.isEmpty() || platforma == QLatin1String("offscreen"))
    qputenv("QT_QPA_PLATFORM", obrazovka(domov));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(domov.filePath("data")));
  QApplication aplikace(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new TSlozkaKazdemuTestu(domov));
  return RUN_ALL_TESTS();
}
