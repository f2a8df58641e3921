// SPDX-License-Identifier: GPL-3.0-or-later
#include "Omezene.h"
#include "Pripravky.h"

#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"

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

namespace {

const TMapa Novy = Mapa({"1.2", "..3"});
// Differs from any level's bytes, so a write that went through the link would show in the target.
const QByteArray Cizi = "cizi soubor, ne level\n";

// What level 2's name in the player's folder has become since the editor
// opened it; `jinde` is a folder outside theirs.
struct TNahrazeny {
  const char *nazev;
  // Makes the obstacle at cesta. False means that the system refused, with the reason left in
  // errno.
  std::function<bool(const QString &cesta, const QString &jinde)> vytvor;
  bool odkaz; // a link is replaced; anything else is refused
  // Named by its case in test lists, not dumped byte by byte.
  friend void PrintTo(const TNahrazeny &p, std::ostream *os) { *os << p.nazev; }
};

class PrepisNaMiste : public ::testing::TestWithParam<TNahrazeny> {
protected:
  // Members are built in the order declared, so domov is in place before LevelyProgramu() makes
  // the store.
  TDomovHrace domov;
  const TUlozisteLevelu levely = LevelyProgramu();
  QTemporaryDir jinde;
};

// Saving runs in a bounded child: a save that opened a FIFO would hang.
TEST_P(PrepisNaMiste, ReplacesALinkNotItsTargetAndRefusesWhatIsNoFile) {
  ASSERT_TRUE(QDir().mkpath(levely.SlozkaHrace()));
  const QString cesta = levely.SouborHrace(2);
  // Making a device node usually needs privileges, so a refusal skips the case rather than failing
  // it.
  if (!GetParam().vytvor(cesta, jinde.path()))
    GTEST_SKIP() << "cannot make one here: " << std::strerror(errno);
  // Mode and inode are kept from before the save: together they show whether the name still stands
  // for the very same thing.
  const struct stat predtim = ZaznamNazvu(cesta);
  const QString cil = jinde.filePath(QStringLiteral("cil"));
  const struct stat cilPredtim = ZaznamNazvu(cil);
  // Read only when the target is a regular file; a device has no content worth comparing, and the
  // cases without a link make no target.
  const QByteArray cilObsah =
      S_ISREG(cilPredtim.st_mode) ? ObsahSouboru(cil) : QByteArray();

  // The child can hand back only text, so an empty string stands for success and anything else is
  // the error message.
  const TPotomek potomek = VOmezenemPotomku([this] {
    const TVysledek<TUlozenyLevel> prepsany = levely.Prepis(2, Novy);
    return prepsany ? std::string() : prepsany.chyba().text.toStdString();
  });

  // Checked first, since the output means nothing if the child was stopped before it finished.
  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  const QString chyba = QString::fromStdString(potomek.vystup);
  EXPECT_EQ(ZaznamNazvu(cil).st_mode, cilPredtim.st_mode);
  EXPECT_EQ(ZaznamNazvu(cil).st_ino, cilPredtim.st_ino);
  EXPECT_EQ(ZaznamNazvu(cil).st_rdev, cilPredtim.st_rdev);
  if (S_ISREG(cilPredtim.st_mode)) {
    EXPECT_EQ(ObsahSouboru(cil), cilObsah)
        << "what the link pointed to is intact";
  }
  // For a link the name must now hold a regular file with the new level. For a FIFO, device or
  // folder the save must fail, give the path and a reason, and leave the same inode in place.
  if (GetParam().odkaz) {
    EXPECT_TRUE(chyba.isEmpty()) << potomek.vystup;
    EXPECT_TRUE(S_ISREG(ZaznamNazvu(cesta).st_mode));
    EXPECT_EQ(ObsahSouboru(cesta), LevelSoubor::Zapis(Novy));
  } else {
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Level nelze ulozit do %1: ")
                                     .arg(QDir::toNativeSeparators(cesta))))
        << potomek.vystup;
    EXPECT_EQ(ZaznamNazvu(cesta).st_mode, predtim.st_mode);
    EXPECT_EQ(ZaznamNazvu(cesta).st_ino, predtim.st_ino);
  }
  // Hidden shows names that begin with a dot, as a temporary file's might. System is needed for
  // the FIFO and device cases, because QDir leaves such entries out of a listing without it.
  EXPECT_EQ(QDir(levely.SlozkaHrace())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                           QDir::NoDotAndDotDot),
            QStringList{"level_2.map"})
      << "nothing is left beside it";
}

bool zarizeni(const QString &cesta) {
  // The device numbers of /dev/null, on a node of our own.
  return ::mknod(QFile::encodeName(cesta).constData(), S_IFCHR | 0666,
                 ::makedev(1, 3)) == 0;
}

// With the prefix empty, the cases are listed simply as PrepisNaMiste/Fifo and so on.
INSTANTIATE_TEST_SUITE_P(
    , PrepisNaMiste,
    ::testing::Values(TNahrazeny{"LinkToAFileElsewhere",
                                 [](const QString &c, const QString &jinde) {
                                   const QString cil =
                                       QDir(jinde).filePath("cil");
                                   QFile soubor(cil);
                                   // The link is made while soubor is still open; its destructor
                                   // flushes and closes it on return, before the test reads the
                                   // target's content.
                                   return soubor.open(QIODevice::WriteOnly) &&
                                          soubor.write(Cizi) == Cizi.size() &&
                                          QFile::link(cil, c);
                                 },
                                 true},
                      TNahrazeny{"LinkToADevice",
                                 [](const QString &c, const QString &jinde) {
                                   const QString cil =
                                       QDir(jinde).filePath("cil");
                                   return zarizeni(cil) && QFile::link(cil, c);
                                 },
                                 true},
                      TNahrazeny{"Fifo",
                                 [](const QString &c, const QString &) {
                                   // VytvorFifo reports no result here, so this case never takes
                                   // the skip that a refused device node does.
                                   VytvorFifo(c);
                                   return true;
                                 },
                                 false},
                      TNahrazeny{"Device",
                                 [](const QString &c, const QString &) {
                                   return zarizeni(c);
                                 },
                                 false},
                      TNahrazeny{"Folder",
                                 [](const QString &c, const QString &) {
                                   return QDir().mkdir(c);
                                 },
                                 false}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
