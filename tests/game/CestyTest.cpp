// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Cesty.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Where the program looks for its pictures and levels, for the layouts it
// meets: the build tree and a portable copy keep them beside the program, an
// installed prefix (wherever it was moved) keeps them in its data folder.
TEST(SlozkaDat, BesideTheProgramFirstThenTheInstalledDataFolder) {
  struct Pripad {
    const char *co;
    bool vedle, instalovana;
    bool vybranaVedle;
  };
  for (const Pripad &p : {Pripad{"only beside", true, false, true},
                          Pripad{"only installed", false, true, false},
                          Pripad{"both", true, true, true},
                          Pripad{"neither", false, false, false}}) {
    SCOPED_TRACE(p.co);
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString share =
        QDir::cleanPath(bin + '/' + Cesty::DataZProgramu.toString());
    ASSERT_TRUE(share.startsWith(prefix.path() + '/'))
        << "the data folder stays inside the prefix";
    ASSERT_TRUE(QDir().mkpath(bin));
    if (p.vedle) {
      ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/images")));
    }
    if (p.instalovana) {
      ASSERT_TRUE(QDir().mkpath(share + QStringLiteral("/images")));
    }

    EXPECT_EQ(Cesty::SlozkaDat(bin), p.vybranaVedle ? bin : share);
  }
}

} // namespace
