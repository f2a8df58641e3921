// SPDX-License-Identifier: GPL-3.0-or-later
#include "MalyDisk.h"
#include "Omezene.h"
#include "Pripravky.h"

#include "player/Nastaveni.h"

#include <QDir>
#include <QFile>
#include <QSettings>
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

// Checks that game settings survive in an INI file, and what happens when that file is absent,
// odd, oversized or cannot be written. Most tests put exact bytes at the fixture's path, build a
// settings object that reads them, then change a value and either build a second object or compare
// the file's bytes. The second object matters because the first would answer from memory even if
// nothing had been saved. Obstacles such as FIFOs and devices are tried in a child, and a small
// mounted disk stands in for storage that refuses writes.
constexpr TRychlost Vychozi = Rychlosti::Vychozi;

// Every test gets its own temporary folder, deleted with the fixture, so no saved value leaks from
// one test to the next.
class Nastaveni : public ::testing::Test {
protected:
  // The subfolder is not there at first, so a test that skips priprav also checks that saving
  // creates it.
  QString cesta() const {
    return slozka.filePath(QStringLiteral("cihlobij/cihlobij.conf"));
  }
  // ASSERT needs a void function and, when it fails, leaves only this helper; the calling test
  // goes on.
  void priprav(const QByteArray &obsah) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta()).path()));
    ZapisSoubor(cesta(), obsah);
  }
  QTemporaryDir slozka;
};

TEST_F(Nastaveni, WithoutAFileTheDefaultHoldsAndAChoiceIsSavedInItsFolder) {
  TNastaveni nastaveni(cesta());
  EXPECT_EQ(nastaveni.Rychlost(), Vychozi);
  EXPECT_TRUE(!nastaveni.Hlaseni());

  EXPECT_EQ(TextChyby(nastaveni.setRychlost(Rychlosti::Rychla)), "");

  EXPECT_EQ(nastaveni.Rychlost(), Rychlosti::Rychla);
  // A new object has only the disk to go by, so this proves the speed was written and not just
  // remembered.
  EXPECT_EQ(TNastaveni(cesta()).Rychlost(), Rychlosti::Rychla);
  EXPECT_EQ(ObsahSouboru(cesta()), "[hra]\nrychlost=rychla\n");
}

// The file QSettings kept before is read as it was, and rewriting the speed
// keeps whatever else it holds, the milliseconds older versions read too.
TEST_F(Nastaveni, AFileWrittenByQSettingsKeepsItsValueAndItsOtherKeys) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta()).path()));
  {
    // QSettings may hold changes back until it is destroyed; the inner block ends its life so the
    // file is complete before TNastaveni reads it.
    QSettings qt(cesta(), QSettings::IniFormat);
    qt.setValue(QStringLiteral("hra/intervalKroku"), 10);
    // The equals sign inside the value would show up a rewrite that splits or requotes lines it
    // should copy untouched.
    qt.setValue(QStringLiteral("okno/x"), QStringLiteral("a b=c"));
    qt.setValue(QStringLiteral("hra/jine"), 3);
  }

  TNastaveni nastaveni(cesta());
  EXPECT_EQ(nastaveni.Rychlost(), Rychlosti::Rychla);
  EXPECT_EQ(TextChyby(nastaveni.setRychlost(Rychlosti::Pomala)), "");

  // Reading back through QSettings shows that the rewritten file still parses as its INI format,
  // not only by our own reader.
  const QSettings qt(cesta(), QSettings::IniFormat);
  EXPECT_EQ(qt.status(), QSettings::NoError);
  EXPECT_EQ(qt.value(QStringLiteral("hra/rychlost")).toString(), "pomala");
  EXPECT_EQ(qt.value(QStringLiteral("hra/intervalKroku")).toInt(), 10);
  EXPECT_EQ(qt.value(QStringLiteral("okno/x")).toString(), "a b=c");
  EXPECT_EQ(qt.value(QStringLiteral("hra/jine")).toInt(), 3);
}

// A speed is kept by its name. A file from before the names keeps the pace
// its milliseconds meant: 5 ms is today's fastest, the old 10 ms "Pomalá"
// today's "Rychlá", its 7 ms "Pomalejší" the nearest not faster, 0 the speed
// that picks up. Anything else, and a file that never chose, gives the
// default.
TEST_F(Nastaveni, AStoredSpeedKeepsItsPaceAndAnythingElseGivesTheDefault) {
  struct TPripad {
    const char *obsah;
    TRychlost rychlost;
  };
  // Spaces and CRLF around keys and values are ignored, but names match by exact case. When
  // rychlost is present it beats intervalKroku in either order, even if empty: an empty name with
  // 5 ms gives the default, not the fastest. Of two equal keys the last wins, so 5 then 10 reads
  // as 10. Keys before any section, in another section or under an unclosed header do not count,
  // and 99999999999 is too large for a 32-bit int.
  for (const TPripad &p :
       {TPripad{"[hra]\nrychlost=pomala\n", Rychlosti::Pomala},
        TPripad{"[hra]\nrychlost=bezna\n", Rychlosti::Bezna},
        TPripad{"[hra]\r\n  rychlost = rychla \r\n", Rychlosti::Rychla},
        TPripad{"[hra]\nrychlost=nejrychlejsi\n", Rychlosti::Nejrychlejsi},
        TPripad{"[hra]\nrychlost=zrychlujici\n", Rychlosti::Zrychlujici},
        TPripad{"[hra]\nrychlost=Pomala\n", Vychozi},
        TPripad{"[hra]\nrychlost=\nintervalKroku=5\n", Vychozi},
        TPripad{"[hra]\nintervalKroku=5\nrychlost=pomala\n", Rychlosti::Pomala},
        TPripad{"[hra]\nintervalKroku=5\n", Rychlosti::Nejrychlejsi},
        TPripad{"[hra]\r\n  intervalKroku = 7 \r\n", Rychlosti::Rychla},
        TPripad{"[hra]\nintervalKroku=10\n", Rychlosti::Rychla},
        TPripad{"[hra]\nintervalKroku=0\n", Rychlosti::Zrychlujici},
        TPripad{"[hra]\nintervalKroku=5\nintervalKroku=10\n",
                Rychlosti::Rychla},
        TPripad{"[hra]\nintervalKroku=3\n", Vychozi},
        TPripad{"[hra]\nintervalKroku=20\n", Vychozi},
        TPripad{"[hra]\nintervalKroku=rychle\n", Vychozi},
        TPripad{"[hra]\nintervalKroku=\n", Vychozi},
        TPripad{"[hra]\nintervalKroku=99999999999\n", Vychozi},
        TPripad{"intervalKroku=10\n", Vychozi},
        TPripad{"[jina]\nrychlost=pomala\n", Vychozi},
        TPripad{"[hra\nintervalKroku=10\n", Vychozi},
        TPripad{"", Vychozi},
        TPripad{"\x01\xff[[\n=\n", Vychozi}}) {
    // Names the failing case by its file contents, since all cases share the same checks below.
    SCOPED_TRACE(p.obsah);
    priprav(p.obsah);
    const TNastaveni nastaveni(cesta());
    EXPECT_EQ(nastaveni.Rychlost(), p.rychlost);
    // Even a garbled file of small size is read without complaint; the unknown value simply falls
    // back.
    EXPECT_TRUE(!nastaveni.Hlaseni());
  }
}

TEST_F(Nastaveni, SoundIsOnAndAtTheDefaultVolumeUnlessTurnedOffOrSetInRange) {
  struct TPripad {
    const char *obsah;
    bool zvuk;
    int hlasitost;
  };
  constexpr int V = TNastaveni::VychoziHlasitost;
  // Both ends of 0 to 100 are valid volumes. Anything outside gives the default and is not
  // clamped: 101 becomes V, not 100. The switch takes the word false, while 0 counts as unknown
  // and leaves sound on. Each key is judged alone and only under its own section.
  for (const TPripad &p :
       {TPripad{"", true, V},
        TPripad{"[zvuk]\nzapnuto=false\nhlasitost=25\n", false, 25},
        TPripad{"[zvuk]\r\n zapnuto = false \r\n hlasitost = 0\r\n", false, 0},
        TPripad{"[zvuk]\nzapnuto=true\nhlasitost=100\n", true, 100},
        TPripad{"[zvuk]\nzapnuto=0\n", true, V},
        TPripad{"[zvuk]\nhlasitost=101\n", true, V},
        TPripad{"[zvuk]\nhlasitost=-1\n", true, V},
        TPripad{"[zvuk]\nhlasitost=hlasite\n", true, V},
        TPripad{"[zvuk]\nhlasitost=99999999999\n", true, V},
        TPripad{"[hra]\nzapnuto=false\nhlasitost=25\n", true, V}}) {
    SCOPED_TRACE(p.obsah);
    priprav(p.obsah);
    const TNastaveni nastaveni(cesta());
    EXPECT_EQ(nastaveni.Zvuk(), p.zvuk);
    EXPECT_EQ(nastaveni.Hlasitost(), p.hlasitost);
  }
}

TEST_F(Nastaveni,
       SoundAndVolumeAreSavedBesideTheSpeedAndAVolumeOutOfRangeIsRefused) {
  priprav("[hra]\nrychlost=pomala\n");
  TNastaveni nastaveni(cesta());
  EXPECT_EQ(TextChyby(nastaveni.setZvuk(false)), "");
  EXPECT_EQ(TextChyby(nastaveni.setHlasitost(50)), "");
  // -1 and 101 sit right beside the accepted range; the error has to quote the refused number.
  for (const int mimo : {-1, 101, 1000}) {
    const QString proc =
        QString::fromStdString(TextChyby(nastaveni.setHlasitost(mimo)));
    EXPECT_TRUE(proc.contains(QString::number(mimo))) << proc.toStdString();
  }
  EXPECT_EQ(nastaveni.Hlasitost(), 50) << "a refused volume changes nothing";

  const TNastaveni znovu(cesta());
  EXPECT_FALSE(znovu.Zvuk());
  EXPECT_EQ(znovu.Hlasitost(), 50);
  EXPECT_EQ(znovu.Rychlost(), Rychlosti::Pomala);
  // The whole file is compared, so the speed line must stay as it was and the new section must
  // follow after one blank line.
  EXPECT_EQ(ObsahSouboru(cesta()),
            "[hra]\nrychlost=pomala\n\n[zvuk]\nzapnuto=false\nhlasitost=50\n");
}

// The paddle control and the three switches of the settings dialog: each
// has its default unless a value it knows is stored in its place.
TEST_F(Nastaveni, ControlAndPauseChoicesHaveTheirDefaultsUnlessKnownValues) {
  struct TPripad {
    const char *obsah;
    TOvladaniPlosiny ovladani;
    bool drzet;
    bool priOdchodu;
    bool proVlastni;
  };
  constexpr TOvladaniPlosiny K = TOvladaniPlosiny::Klasicke;
  constexpr TOvladaniPlosiny P = TOvladaniPlosiny::Plynule;
  // Only exact words count: Plynule with a capital, 1, 0 and ano all leave the defaults. The last
  // case stores known values under the wrong sections, where they must have no effect.
  for (const TPripad &p : {
           TPripad{"", K, false, true, false},
           TPripad{"[ovladani]\nplosina=plynule\ndrzetUkazatel=true\n"
                   "[hra]\npauzaPriOdchodu=false\npauzaProVlastniOkna=true\n",
                   P, true, false, true},
           TPripad{"[ovladani]\r\n plosina = plynule \r\n", P, false, true,
                   false},
           TPripad{"[ovladani]\nplosina=klasicke\ndrzetUkazatel=false\n"
                   "[hra]\npauzaPriOdchodu=true\npauzaProVlastniOkna=false\n",
                   K, false, true, false},
           TPripad{"[ovladani]\nplosina=Plynule\ndrzetUkazatel=1\n"
                   "[hra]\npauzaPriOdchodu=0\npauzaProVlastniOkna=ano\n",
                   K, false, true, false},
           TPripad{"[ovladani]\nplosina=\ndrzetUkazatel=\n", K, false, true,
                   false},
           TPripad{"[hra]\nplosina=plynule\ndrzetUkazatel=true\n"
                   "[ovladani]\npauzaPriOdchodu=false\n",
                   K, false, true, false},
       }) {
    SCOPED_TRACE(p.obsah);
    priprav(p.obsah);
    const TNastaveni nastaveni(cesta());
    EXPECT_EQ(nastaveni.OvladaniPlosiny(), p.ovladani);
    EXPECT_EQ(nastaveni.DrzetUkazatel(), p.drzet);
    EXPECT_EQ(nastaveni.PauzaPriOdchodu(), p.priOdchodu);
    EXPECT_EQ(nastaveni.PauzaProVlastniOkna(), p.proVlastni);
  }
}

TEST_F(Nastaveni, ControlAndPauseChoicesAreSavedBesideTheSpeed) {
  // Starts from the old millisecond key alone, to see that saving other choices neither drops it
  // nor converts it to a name.
  priprav("[hra]\nintervalKroku=0\n");
  TNastaveni nastaveni(cesta());
  EXPECT_EQ(nastaveni.Rychlost(), Rychlosti::Zrychlujici);
  EXPECT_EQ(TextChyby(nastaveni.setOvladaniPlosiny(TOvladaniPlosiny::Plynule)),
            "");
  EXPECT_EQ(TextChyby(nastaveni.setDrzetUkazatel(true)), "");
  EXPECT_EQ(TextChyby(nastaveni.setPauzaPriOdchodu(false)), "");
  EXPECT_EQ(TextChyby(nastaveni.setPauzaProVlastniOkna(true)), "");

  const TNastaveni znovu(cesta());
  EXPECT_EQ(znovu.OvladaniPlosiny(), TOvladaniPlosiny::Plynule);
  EXPECT_TRUE(znovu.DrzetUkazatel());
  EXPECT_FALSE(znovu.PauzaPriOdchodu());
  EXPECT_TRUE(znovu.PauzaProVlastniOkna());
  // The pause keys join the existing hra section although ovladani was saved before them, so a key
  // goes to the end of its own section and not to the end of the file.
  EXPECT_EQ(ObsahSouboru(cesta()),
            "[hra]\nintervalKroku=0\npauzaPriOdchodu=false\n"
            "pauzaProVlastniOkna=true\n\n"
            "[ovladani]\nplosina=plynule\ndrzetUkazatel=true\n");

  // Going back to the default has to replace the stored plynule; leaving the line alone would
  // bring the old choice back at the next start.
  EXPECT_EQ(TextChyby(nastaveni.setOvladaniPlosiny(TOvladaniPlosiny::Klasicke)),
            "");
  EXPECT_EQ(TNastaveni(cesta()).OvladaniPlosiny(), TOvladaniPlosiny::Klasicke);
}

// The file is the player's all the same: kept aside whole before the first
// save writes a new one, and where it went is said.
TEST_F(Nastaveni, AFileTooBigIsNotReadButKeptAsideBeforeTheFirstSave) {
  // The file is 23 bytes over 1 MiB, with a valid speed at its top. The default is still expected,
  // because no part of an oversized file is used.
  const QByteArray obsah =
      "[hra]\nintervalKroku=10\n" + QByteArray(1024 * 1024, '#');
  priprav(obsah);
  TNastaveni nastaveni(cesta());
  EXPECT_EQ(nastaveni.Rychlost(), Vychozi);

  // The suffix after the dash is not known here, so the copy is found by pattern. It must exist
  // before any save has been made: building the object is what moves the file.
  const QStringList stranou =
      QDir(QFileInfo(cesta()).path())
          .entryList({QStringLiteral("cihlobij.conf.poskozeny-*")});
  ASSERT_EQ(stranou.size(), 1)
      << PolozkySlozky(QFileInfo(cesta()).path()).join(' ').toStdString();
  const QString uschovany = QFileInfo(cesta()).dir().filePath(stranou.first());
  EXPECT_EQ(ObsahSouboru(uschovany), obsah);
  // Has to be an ASSERT, as the next line dereferences the message.
  ASSERT_TRUE(nastaveni.Hlaseni());
  const QString &hlaseni = nastaveni.Hlaseni()->text;
  EXPECT_TRUE(hlaseni.contains(QDir::toNativeSeparators(cesta())))
      << hlaseni.toStdString();
  EXPECT_TRUE(hlaseni.contains(QDir::toNativeSeparators(uschovany)))
      << hlaseni.toStdString();

  EXPECT_EQ(TextChyby(nastaveni.setRychlost(Rychlosti::Pomala)), "");
  EXPECT_EQ(ObsahSouboru(uschovany), obsah) << "the save leaves it be";
  EXPECT_EQ(TNastaveni(cesta()).Rychlost(), Rychlosti::Pomala);
  // The save left a small, readable file in place, so the next start has nothing to report.
  EXPECT_TRUE(!TNastaveni(cesta()).Hlaseni());
}

// What may stand in the file's place. Reading must not block on it or open
// a device; saving must not write into it, nor through a link.
struct TPrekazka {
  // Also becomes part of the test's name, so it has to be unique and hold only letters, digits or
  // underscores, as GoogleTest demands.
  const char *nazev;
  // Makes it at `cesta`; `jinde` is a folder for what a link points to.
  // False when the system does not let us.
  std::function<bool(const QString &cesta, const QString &jinde)> vytvor;
  bool odkaz; // saving replaces the link; anything else is refused
  // Named by its case in test lists, not dumped byte by byte.
  friend void PrintTo(const TPrekazka &p, std::ostream *os) { *os << p.nazev; }
};

// Making a device node usually takes privileges. On failure errno is left for the caller, which
// skips the test and prints it.
bool zarizeni(const QString &cesta) {
  // The device numbers of /dev/null, on a node of our own.
  return ::mknod(QFile::encodeName(cesta).constData(), S_IFCHR | 0666,
                 ::makedev(1, 3)) == 0;
}

class NastaveniNaMisteSouboru
    : public Nastaveni,
      public ::testing::WithParamInterface<TPrekazka> {};

TEST_P(NastaveniNaMisteSouboru, GivesDefaultsAndAMessageAndIsNeverWritten) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta()).path()));
  // Declared in the test body so that a link's target outlives all the checks below.
  QTemporaryDir jinde;
  if (!GetParam().vytvor(cesta(), jinde.path()))
    GTEST_SKIP() << "cannot make one here: " << std::strerror(errno);
  // Taken before the settings object touches the path, as the record to compare mode and inode
  // with afterwards.
  const struct stat predtim = ZaznamNazvu(cesta());
  const QString cil = jinde.filePath(QStringLiteral("cil"));
  const struct stat cilPredtim = ZaznamNazvu(cil);

  // Opening a FIFO can block for good, so the work is done in a child and dobehl tells whether it
  // finished. The results come back as text, one per line: speed at start, message, speed after
  // the change, and the save error.
  const TPotomek potomek = VOmezenemPotomku([&] {
    TNastaveni nastaveni(cesta());
    // The speed is turned into its order number because only text can be handed back.
    const int pred = Rychlosti::Poradi(nastaveni.Rychlost());
    const std::string ulozeni =
        TextChyby(nastaveni.setRychlost(Rychlosti::Pomala));
    return std::to_string(pred) + '\n' + TextChyby(nastaveni.Hlaseni()) + '\n' +
           std::to_string(Rychlosti::Poradi(nastaveni.Rychlost())) + '\n' +
           ulozeni;
  });

  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  const QStringList radky =
      QString::fromStdString(potomek.vystup).split(QLatin1Char('\n'));
  // The split keeps empty parts, so a successful save still gives a fourth, empty line. A line
  // break inside a message would upset this count.
  ASSERT_EQ(radky.size(), 4) << potomek.vystup;
  const QString soubor = QDir::toNativeSeparators(cesta());
  EXPECT_EQ(radky[0].toInt(), Rychlosti::Poradi(Vychozi));
  EXPECT_TRUE(radky[1].contains(soubor)) << "told at start: " << potomek.vystup;
  EXPECT_EQ(radky[2].toInt(), Rychlosti::Poradi(Rychlosti::Pomala))
      << "the choice holds for the run";
  // The same type, inode and device number mean that the link's target is still the very same
  // node, not one made anew under its name.
  EXPECT_EQ(ZaznamNazvu(cil).st_mode, cilPredtim.st_mode);
  EXPECT_EQ(ZaznamNazvu(cil).st_ino, cilPredtim.st_ino);
  EXPECT_EQ(ZaznamNazvu(cil).st_rdev, cilPredtim.st_rdev);
  if (GetParam().odkaz) {
    EXPECT_TRUE(radky[3].isEmpty()) << potomek.vystup;
    // The name itself now holds an ordinary file, so the link was replaced rather than followed.
    EXPECT_TRUE(S_ISREG(ZaznamNazvu(cesta()).st_mode));
    EXPECT_EQ(TNastaveni(cesta()).Rychlost(), Rychlosti::Pomala);
  } else {
    EXPECT_TRUE(radky[3].startsWith(QStringLiteral("Nastavení nelze uložit")))
        << potomek.vystup;
    EXPECT_TRUE(radky[3].contains(soubor)) << potomek.vystup;
    EXPECT_EQ(ZaznamNazvu(cesta()).st_mode, predtim.st_mode);
    // Saving by renaming a new file over the obstacle would change the inode, even if the mode
    // happened to match.
    EXPECT_EQ(ZaznamNazvu(cesta()).st_ino, predtim.st_ino);
  }
}

// The prefix is left empty on purpose, which GoogleTest allows; the tests are then listed by suite
// name alone.
INSTANTIATE_TEST_SUITE_P(
    , NastaveniNaMisteSouboru,
    ::testing::Values(
        TPrekazka{"Fifo",
                  [](const QString &c, const QString &) {
                    VytvorFifo(c);
                    return true;
                  },
                  false},
        TPrekazka{"Device",
                  [](const QString &c, const QString &) { return zarizeni(c); },
                  false},
        TPrekazka{
            "Folder",
            [](const QString &c, const QString &) { return QDir().mkdir(c); },
            false},
        TPrekazka{"LinkToADevice",
                  [](const QString &c, const QString &jinde) {
                    // Must be the same name the test body looks up in jinde, or its checks of the
                    // target would look at nothing.
                    const QString cil = QDir(jinde).filePath("cil");
                    // The node comes first: if it cannot be made, no link is tried and errno still
                    // tells why.
                    return zarizeni(cil) && QFile::link(cil, c);
                  },
                  true},
        TPrekazka{"LinkToAFifo",
                  [](const QString &c, const QString &jinde) {
                    const QString cil = QDir(jinde).filePath("cil");
                    VytvorFifo(cil);
                    return QFile::link(cil, c);
                  },
                  true}),
    [](const auto &info) { return std::string(info.param.nazev); });

TEST(NastaveniNaDiskuJenProCteni, ASaveThatFailsSaysWhyAndTheChoiceHolds) {
  const TMalyDisk disk;
  if (!disk.pripojen())
    GTEST_SKIP() << disk.proc().toStdString();
  const QString cesta = disk.cesta(QStringLiteral("cihlobij.conf"));
  // Written before zamkni, since afterwards the disk takes no more writes.
  ZapisSoubor(cesta, "[hra]\nintervalKroku=10\n");
  ASSERT_TRUE(disk.zamkni()) << std::strerror(errno);

  TNastaveni nastaveni(cesta);
  const QString proc = QString::fromStdString(
      TextChyby(nastaveni.setRychlost(Rychlosti::Pomala)));

  // The message opens with the full path; the system's reason may follow, so only the start is
  // compared.
  EXPECT_TRUE(proc.startsWith(QStringLiteral("Nastavení nelze uložit do ") +
                              QDir::toNativeSeparators(cesta)))
      << proc.toStdString();
  EXPECT_EQ(nastaveni.Rychlost(), Rychlosti::Pomala);
  // A failed save must leave the earlier file whole, neither emptied nor half rewritten.
  EXPECT_EQ(ObsahSouboru(cesta), "[hra]\nintervalKroku=10\n");
}

TEST(NastaveniBezSlozky, NothingIsReadAndASaveSaysSo) {
  // Braces are needed: with round brackets this line would declare a function taking a function,
  // not an object with an empty path.
  TNastaveni nastaveni{QString()};
  EXPECT_EQ(nastaveni.Rychlost(), Vychozi);
  EXPECT_TRUE(nastaveni.Zvuk());
  EXPECT_EQ(nastaveni.Hlasitost(), TNastaveni::VychoziHlasitost);
  EXPECT_TRUE(!nastaveni.Hlaseni());
  EXPECT_FALSE(nastaveni.setRychlost(Rychlosti::Pomala));
  EXPECT_FALSE(nastaveni.setZvuk(false));
  EXPECT_FALSE(nastaveni.setHlasitost(25));
  EXPECT_FALSE(nastaveni.setOvladaniPlosiny(TOvladaniPlosiny::Plynule));
  EXPECT_FALSE(nastaveni.setPauzaPriOdchodu(false));
  // Each setter changes the value in memory even though there is no file to save it to.
  EXPECT_EQ(nastaveni.Rychlost(), Rychlosti::Pomala);
  EXPECT_FALSE(nastaveni.Zvuk()) << "the choices hold for the run";
  EXPECT_EQ(nastaveni.Hlasitost(), 25);
  EXPECT_EQ(nastaveni.OvladaniPlosiny(), TOvladaniPlosiny::Plynule);
  EXPECT_FALSE(nastaveni.PauzaPriOdchodu());
}

} // namespace
