// SPDX-License-Identifier: GPL-3.0-or-later
#include "Omezene.h"

#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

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

// The player adds levels only to a copy of the program's data they keep
// themselves: a folder of theirs outside the system's folders. Root may
// write to an installed package's folder, which is still not theirs.
TEST(KopieHrace, OnlyAFolderOfTheirOwnOutsideTheSystemsFolders) {
  QTemporaryDir koren;
  ASSERT_TRUE(koren.isValid());
  const QString system = koren.filePath(QStringLiteral("usr"));
  const QString instalovana = system + QStringLiteral("/share/cihlobij/maps");
  const QString kopie = koren.filePath(QStringLiteral("kopie/maps"));
  const QString podobna = koren.filePath(QStringLiteral("usr2/maps"));
  const QString odkaz = koren.filePath(QStringLiteral("odkaz"));
  const QString soubor = koren.filePath(QStringLiteral("soubor"));
  for (const QString &slozka : {instalovana, kopie, podobna}) {
    ASSERT_TRUE(QDir().mkpath(slozka));
  }
  ASSERT_TRUE(QFile::link(instalovana, odkaz));
  ASSERT_TRUE(QFile(soubor).open(QIODevice::WriteOnly));
  const uint ja = ::geteuid();
  const struct {
    const char *co;
    QString slozka;
    uint uzivatel;
    bool kopie;
  } pripady[] = {
      {"a copy of their own", kopie, ja, true},
      {"installed below a system folder", instalovana, ja, false},
      {"the system folder itself", system, ja, false},
      {"a name only beginning as a system folder", podobna, ja, true},
      {"a link into a system folder", odkaz, ja, false},
      {"a copy of another user's", kopie, ja + 1, false},
      {"missing", koren.filePath(QStringLiteral("nic")), ja, false},
      {"a file", soubor, ja, false},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.co);
    Cesty::NastavSystem(
        Cesty::TSystem{{system, QStringLiteral("/opt")}, p.uzivatel});
    EXPECT_EQ(Cesty::KopieHrace(p.slozka), p.kopie);
  }
  Cesty::NastavSystem(std::nullopt);
  // As this process really is, root or not: the system's folders are never
  // a copy of the player's, a temporary folder of their own is.
  EXPECT_EQ(Cesty::System().uzivatel, ja);
  EXPECT_FALSE(Cesty::KopieHrace(QStringLiteral("/usr/share")));
  EXPECT_TRUE(Cesty::KopieHrace(kopie));
}

// The sound module the same way: beside the program in the build tree and a
// portable copy, else in the installed modules' folder of its prefix.
TEST(SlozkaDat, TheSoundModuleBesideTheProgramFirstThenTheInstalledOne) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const QString bin = prefix.filePath(QStringLiteral("games"));
  ASSERT_TRUE(QDir().mkpath(bin));
  const QString jmeno = QStringLiteral("modul.so");
  const QString instalovany = QDir::cleanPath(
      bin + '/' + Cesty::ModulyZProgramu.toString() + '/' + jmeno);
  EXPECT_TRUE(instalovany.startsWith(prefix.path() + '/'))
      << "the modules' folder stays inside the prefix";
  EXPECT_EQ(Cesty::Modul(bin, jmeno), instalovany);

  QFile vedle(bin + '/' + jmeno);
  ASSERT_TRUE(vedle.open(QIODevice::WriteOnly));
  vedle.close();
  EXPECT_EQ(Cesty::Modul(bin, jmeno), vedle.fileName());
}

// A user the system's user database does not know, as a container may run
// the program under; none where we cannot become another user.
std::optional<uid_t> neznamyUzivatel() {
  if (::geteuid() != 0)
    return std::nullopt;
  for (uid_t uid = 54321; uid < 54421; ++uid)
    if (!::getpwuid(uid))
      return uid;
  return std::nullopt;
}

// The player's folders follow XDG_DATA_HOME and XDG_CONFIG_HOME, else the
// home folder, which is HOME or else the user database's; with none of them
// they are unknown and say why, never a folder under the root. Each case runs
// in a child with only its own environment, as the others' XDG folders are
// set for the whole test run.
TEST(SlozkyHrace, FollowXdgThenHomeThenTheUserDatabaseElseAreUnknown) {
  const passwd *ja = ::getpwuid(::geteuid());
  ASSERT_TRUE(ja && ja->pw_dir && std::string(ja->pw_dir).size() > 1)
      << "this user has a home in the user database";
  const std::string pwDomov = ja->pw_dir;
  struct TPripad {
    const char *nazev;
    std::vector<std::pair<const char *, const char *>> prostredi;
    bool neznamy;                // run as a user the database does not know
    std::string data, nastaveni; // empty: unknown
  };
  const TPripad pripady[] = {
      {"xdg",
       {{"XDG_DATA_HOME", "/x/data"}, {"XDG_CONFIG_HOME", "/x/conf"}},
       true,
       "/x/data/cihlobij",
       "/x/conf/cihlobij/cihlobij.conf"},
      {"home",
       {{"HOME", "/h"}},
       true,
       "/h/.local/share/cihlobij",
       "/h/.config/cihlobij/cihlobij.conf"},
      {"relative xdg is ignored",
       {{"HOME", "/h"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "."}},
       true,
       "/h/.local/share/cihlobij",
       "/h/.config/cihlobij/cihlobij.conf"},
      {"no home: the user database's",
       {},
       false,
       pwDomov + "/.local/share/cihlobij",
       pwDomov + "/.config/cihlobij/cihlobij.conf"},
      {"nothing at all", {}, true, "", ""},
      {"home is the root", {{"HOME", "/"}}, true, "", ""},
      {"home is relative", {{"HOME", "domov"}}, true, "", ""},
      {"only the data folder",
       {{"XDG_DATA_HOME", "/x/data"}},
       true,
       "/x/data/cihlobij",
       ""},
  };
  const std::optional<uid_t> cizi = neznamyUzivatel();
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(p.nazev);
    if (p.neznamy && !cizi)
      continue;
    const TPotomek potomek = VOmezenemPotomku([&] {
      ::clearenv();
      for (const auto &[promenna, hodnota] : p.prostredi)
        ::setenv(promenna, hodnota, 1);
      if (p.neznamy && ::setresuid(*cizi, *cizi, *cizi) != 0)
        return std::string("setresuid failed");
      const TVysledek<QString> data = Cesty::SlozkaHrace();
      const TVysledek<QString> nastaveni = Cesty::SouborNastaveni();
      const auto cesta = [](const TVysledek<QString> &v) {
        return v ? *v : QString();
      };
      const auto proc = [](const TVysledek<QString> &v) {
        return v ? QString() : v.chyba().text;
      };
      return (cesta(data) + '\n' + cesta(nastaveni) + '\n' + proc(data) + '\n' +
              proc(nastaveni) + '\n' + Cesty::SouborNejlepsich() + '\n' +
              TUlozisteLevelu(QString(), data).SouborHrace(1))
          .toStdString();
    });
    ASSERT_TRUE(potomek.dobehl) << potomek.proc;
    const QStringList radky =
        QString::fromStdString(potomek.vystup).split(QLatin1Char('\n'));
    ASSERT_EQ(radky.size(), 6) << potomek.vystup;
    EXPECT_EQ(radky[0].toStdString(), p.data);
    EXPECT_EQ(radky[1].toStdString(), p.nastaveni);
    if (p.data.empty()) {
      EXPECT_TRUE(radky[2].contains(QStringLiteral("HOME"))) << potomek.vystup;
      EXPECT_TRUE(radky[4].isEmpty() && radky[5].isEmpty())
          << "nothing is saved below an unknown folder: " << potomek.vystup;
    }
    if (p.nastaveni.empty()) {
      EXPECT_TRUE(radky[3].contains(QStringLiteral("HOME"))) << potomek.vystup;
    }
  }
  if (!cizi)
    GTEST_SKIP() << "only the cases as this user: cannot become a user the "
                    "user database does not know";
}

} // namespace
