// SPDX-License-Identifier: GPL-3.0-or-later
// The program with something else than its sound module beside it, run for
// real: a copy of it in a folder of its own, ended by SIGTERM as a session
// ends it. Whatever stands by the module's name, the program must end.

#include "Pripravky.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>

namespace {

// What stands by the module's name, what the program says on stderr once it
// has dealt with it, and whether the program then ends within 10 s of SIGTERM.
struct TModul {
  const char *nazev;
  std::function<void(const QString &cesta)> vytvor;
  const char *znameni;
  // Named by its case in test lists, not dumped byte by byte.
  friend void PrintTo(const TModul &m, std::ostream *os) { *os << m.nazev; }
};

class ModulZvuku : public ::testing::TestWithParam<TModul> {
protected:
  // The program and its data as a copy of it beside the module would have
  // them; the data are links to the built ones.
  void SetUp() override {
    const QDir bin(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(
        QFile::copy(bin.filePath(QStringLiteral("cihlobij")), program()));
    for (const char *data : {"images", "sounds", "maps", "translations"})
      ASSERT_TRUE(QFile::link(bin.filePath(QLatin1String(data)),
                              slozka.filePath(QLatin1String(data))));
  }
  QString program() const {
    return slozka.filePath(QStringLiteral("cihlobij"));
  }

  QTemporaryDir slozka;
};

TEST_P(ModulZvuku, TheProgramEndsOnSigtermWithinTenSeconds) {
  GetParam().vytvor(slozka.filePath(QStringLiteral(CIHLOBIJ_MODUL_ZVUKU)));
  QProcess beh;
  QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
  prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen"));
  beh.setProcessEnvironment(prostredi);
  beh.start(program(), {QStringLiteral("--lang"), QStringLiteral("original")});
  ASSERT_TRUE(beh.waitForStarted());

  QByteArray vypis;
  const QDeadlineTimer doZnameni(10'000);
  while (!vypis.contains(GetParam().znameni) && !doZnameni.hasExpired() &&
         beh.state() == QProcess::Running) {
    beh.waitForReadyRead(100);
    vypis += beh.readAllStandardError();
  }
  const bool nacteno = vypis.contains(GetParam().znameni);
  ::kill(static_cast<pid_t>(beh.processId()), SIGTERM);
  const bool skoncil = beh.waitForFinished(10'000);
  if (!skoncil) {
    beh.kill();
    beh.waitForFinished();
  }
  vypis += beh.readAllStandardError();

  EXPECT_TRUE(nacteno) << "never got past the module: " << vypis.toStdString();
  EXPECT_TRUE(skoncil) << vypis.toStdString();
  EXPECT_EQ(beh.exitStatus(), QProcess::NormalExit) << vypis.toStdString();
  EXPECT_EQ(beh.exitCode(), 0) << vypis.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , ModulZvuku,
    ::testing::Values(
        // Opening it would wait for a writer for ever.
        TModul{"AFifo", [](const QString &c) { VytvorFifo(c); }, "není soubor"},
        // Loads and plays, then never returns when asked to end.
        TModul{"AModuleThatNeverEnds",
               [](const QString &c) {
                 ASSERT_TRUE(
                     QFile::copy(QStringLiteral(CIHLOBIJ_ZASEKNUTY_MODUL), c));
               },
               "zaseknuty modul nacten"}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
