// SPDX-License-Identifier: GPL-3.0-or-later
#include "MalyDisk.h"
#include "Omezene.h"
#include "Pripravky.h"

#include "storage/ZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The kind of failure as a number, "ok" when written.
std::string Druh(const TVysledek<void> &vysledek) {
  return vysledek ? "ok" : std::to_string(int(vysledek.chyba().druh));
}

// The reason, for a failed expectation.
std::string Proc(const TVysledek<void> &vysledek) {
  return vysledek ? std::string() : vysledek.chyba().text.toStdString();
}

const QByteArray Stare = "stary obsah\n";
const QByteArray Nove = "novy obsah, delsi nez stary\n";

class ZapisCelehoSouboru : public ::testing::Test {
protected:
  QString cesta(const QString &jmeno = QStringLiteral("soubor")) const {
    return slozka.filePath(jmeno);
  }
  QTemporaryDir slozka;
};

TEST_F(ZapisCelehoSouboru,
       ReplacesAFileWholeReadableByOthersWithNothingLeftBeside) {
  ZapisSoubor(cesta(), Stare + QByteArray(500, 's'));

  const TVysledek<void> vysledek = ZapisSouboru::Nahrad(cesta(), Nove);

  EXPECT_TRUE(vysledek.ok()) << Proc(vysledek);
  EXPECT_EQ(ObsahSouboru(cesta()), Nove);
  EXPECT_EQ(ZaznamNazvu(cesta()).st_mode & 0777, 0644u);
  EXPECT_EQ(PolozkySlozky(slozka.path()), QStringList{"soubor"});
}

// A link swapped in by the name: the name becomes a file of its own, and what
// the link pointed to, elsewhere, is not touched.
TEST_F(ZapisCelehoSouboru, ReplacesASymlinkItselfAndLeavesItsTargetAlone) {
  QTemporaryDir jinde;
  const QString cil = jinde.filePath(QStringLiteral("cizi"));
  ZapisSoubor(cil, Stare);
  ASSERT_TRUE(QFile::link(cil, cesta()));

  const TVysledek<void> vysledek = ZapisSouboru::Nahrad(cesta(), Nove);

  EXPECT_TRUE(vysledek.ok()) << Proc(vysledek);
  EXPECT_TRUE(S_ISREG(ZaznamNazvu(cesta()).st_mode));
  EXPECT_EQ(ObsahSouboru(cesta()), Nove);
  EXPECT_EQ(ObsahSouboru(cil), Stare);
  EXPECT_EQ(PolozkySlozky(jinde.path()), QStringList{"cizi"});
}

// What goes by the name, made fresh for each case.
struct TPrekazka {
  const char *nazev;
  std::function<bool(const QString &)> vytvor; // false: the system refused
  // Named by its case in test lists, not dumped byte by byte.
  friend void PrintTo(const TPrekazka &p, std::ostream *os) { *os << p.nazev; }
};

const TPrekazka Fifo{"Fifo", [](const QString &c) {
                       VytvorFifo(c);
                       return true;
                     }};
// The same device numbers as /dev/null, but a node of our own.
const TPrekazka Zarizeni{"Device", [](const QString &c) {
                           return ::mknod(QFile::encodeName(c).constData(),
                                          S_IFCHR | 0666, ::makedev(1, 3)) == 0;
                         }};
const TPrekazka Slozka{"Folder",
                       [](const QString &c) { return QDir().mkdir(c); }};

class NeniSoubor : public ZapisCelehoSouboru,
                   public ::testing::WithParamInterface<TPrekazka> {};

// Neither writer may open, truncate or replace it; a writer that did would
// block on the FIFO, so each runs in a bounded child.
TEST_P(NeniSoubor, IsRefusedByBothWritersAndLeftAsItWas) {
  if (!GetParam().vytvor(cesta()))
    GTEST_SKIP() << "cannot make one here: " << std::strerror(errno);
  const struct stat predtim = ZaznamNazvu(cesta());

  const TPotomek potomek = VOmezenemPotomku([&] {
    const TVysledek<void> nahrad = ZapisSouboru::Nahrad(cesta(), Nove);
    const TVysledek<void> novy = ZapisSouboru::ZapisNovy(cesta(), Nove);
    return Druh(nahrad) + ' ' + Druh(novy) + ' ' + Proc(nahrad);
  });

  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  const std::string druhy = std::to_string(int(TDruhChyby::NelzeZapsat)) + ' ' +
                            std::to_string(int(TDruhChyby::Obsazeno)) + ' ';
  EXPECT_EQ(potomek.vystup.substr(0, druhy.size()), druhy) << potomek.vystup;
  EXPECT_GT(potomek.vystup.size(), druhy.size()) << "the refusal says why";
  const struct stat potom = ZaznamNazvu(cesta());
  EXPECT_EQ(potom.st_mode, predtim.st_mode);
  EXPECT_EQ(potom.st_ino, predtim.st_ino);
  EXPECT_EQ(potom.st_rdev, predtim.st_rdev);
  EXPECT_EQ(PolozkySlozky(slozka.path()), QStringList{"soubor"});
}

INSTANTIATE_TEST_SUITE_P(, NeniSoubor,
                         ::testing::Values(Fifo, Zarizeni, Slozka),
                         [](const auto &info) {
                           return std::string(info.param.nazev);
                         });

// A new file goes only where nothing does, not even a link to nothing: a
// writer that followed one would create its target.
TEST_F(ZapisCelehoSouboru, ANewFileIsNotWrittenOverAFileNorThroughABrokenLink) {
  QTemporaryDir jinde;
  const QString nikam = jinde.filePath(QStringLiteral("nikde"));
  ZapisSoubor(cesta(QStringLiteral("soubor")), Stare);
  ASSERT_TRUE(QFile::link(nikam, cesta(QStringLiteral("odkaz"))));

  for (const char *jmeno : {"soubor", "odkaz"}) {
    SCOPED_TRACE(jmeno);
    const TVysledek<void> vysledek =
        ZapisSouboru::ZapisNovy(cesta(jmeno), Nove);
    ASSERT_FALSE(vysledek);
    EXPECT_EQ(vysledek.chyba().druh, TDruhChyby::Obsazeno);
  }

  EXPECT_EQ(ObsahSouboru(cesta(QStringLiteral("soubor"))), Stare);
  EXPECT_EQ(QFile::symLinkTarget(cesta(QStringLiteral("odkaz"))), nikam);
  EXPECT_TRUE(PolozkySlozky(jinde.path()).isEmpty());
  EXPECT_EQ(PolozkySlozky(slozka.path()), (QStringList{"odkaz", "soubor"}));

  EXPECT_TRUE(
      ZapisSouboru::ZapisNovy(cesta(QStringLiteral("novy")), Nove).ok());
  EXPECT_EQ(ObsahSouboru(cesta(QStringLiteral("novy"))), Nove);
}

// Both writers, for what they share.
struct TZapisovac {
  const char *nazev;
  TVysledek<void> (*zapis)(const QString &, const QByteArray &);
  const char *jmeno; // what it writes: over the old file, or a new one
};
const TZapisovac Zapisovace[] = {
    {"Nahrad", &ZapisSouboru::Nahrad, "soubor"},
    {"ZapisNovy", &ZapisSouboru::ZapisNovy, "jiny"}};

// A disk that is full, or read-only: each writer fails with a reason, the
// old file stays byte for byte, and nothing is left beside it.
TEST(ZapisNaDiskKteryNebere, FailsWithAReasonAndKeepsTheOldFileWhole) {
  struct TDisk {
    const char *nazev;
    bool plny; // else read-only: root writes into any folder whatever its
               // mode, so only a read-only file system stops it
  };
  for (const TDisk &d : {TDisk{"full", true}, TDisk{"read-only", false}}) {
    SCOPED_TRACE(d.nazev);
    const TMalyDisk disk;
    if (!disk.pripojen())
      GTEST_SKIP() << disk.proc().toStdString();
    ZapisSoubor(disk.cesta(QStringLiteral("soubor")), Stare);
    if (d.plny)
      disk.zaplnit();
    else
      ASSERT_TRUE(disk.zamkni()) << std::strerror(errno);
    const QStringList predtim = PolozkySlozky(disk.slozka());

    for (const TZapisovac &z : Zapisovace) {
      SCOPED_TRACE(z.nazev);
      const TVysledek<void> vysledek =
          z.zapis(disk.cesta(z.jmeno), QByteArray(64 * 1024, 'n'));
      ASSERT_FALSE(vysledek);
      EXPECT_EQ(vysledek.chyba().druh, TDruhChyby::NelzeZapsat);
      EXPECT_FALSE(vysledek.chyba().text.isEmpty());
    }

    EXPECT_EQ(ObsahSouboru(disk.cesta(QStringLiteral("soubor"))), Stare);
    EXPECT_EQ(PolozkySlozky(disk.slozka()), predtim);
  }
}

} // namespace
