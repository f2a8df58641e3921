// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files a write left behind when its program was killed: removed
// at the next start, and nothing else with them.

#include "Pripravky.h"

#include "storage/ZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

bool zaznam(const QString &cil) { return cil.endsWith(".zaznam"); }

// The entry's own time, a link's too, set `stari` back from now.
void zestarni(const QString &cesta, std::chrono::seconds stari) {
  const timespec kdy{::time(nullptr) - static_cast<time_t>(stari.count()), 0};
  const timespec casy[2] = {kdy, kdy};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(cesta).constData(), casy,
                        AT_SYMLINK_NOFOLLOW),
            0)
      << cesta.toStdString();
}

enum class TDruh { Soubor, Odkaz, Slozka, Fifo };

struct TPolozka {
  const char *nazev;
  TDruh druh;
  std::chrono::seconds stari;
  bool odstranena;
};

// Old ones of our names only: a write going on in another copy is younger
// than NejdelsiZapis, and a file, link or folder named otherwise, or for a
// target that is not ours, is someone else's.
TEST(UklidOpustenych, RemovesOnlyOldTemporaryFilesOfOurTargetsNames) {
  const TPolozka polozky[] = {
      {".rozehrana.zaznam.Ab3xYz", TDruh::Soubor, 1h, true},
      {".hra-20261201-200000.zaznam.q9W8e7", TDruh::Soubor, 11min, true},
      {".rozehrana.zaznam.Zz0aA1", TDruh::Soubor, 9min, false},
      {".rozehrana.zaznam.Kk0aA1", TDruh::Soubor, 0s, false},
      {".nejlepsi.json.Ab3xYz", TDruh::Soubor, 1h, false},
      {".rozehrana.zaznam.Ab3xY", TDruh::Soubor, 1h, false},
      {".rozehrana.zaznam.Ab3xYz7", TDruh::Soubor, 1h, false},
      {".rozehrana.zaznam.Ab-xYz", TDruh::Soubor, 1h, false},
      {"rozehrana.zaznam.Ab3xYz", TDruh::Soubor, 1h, false},
      {".zaznam.Ab3xYz", TDruh::Soubor, 1h, false},
      {"rozehrana.zaznam", TDruh::Soubor, 1h, false},
      {".rozehrana.zaznam.Odkaz1", TDruh::Odkaz, 1h, false},
      {".rozehrana.zaznam.Slozk1", TDruh::Slozka, 1h, false},
      {".rozehrana.zaznam.Fifo01", TDruh::Fifo, 1h, false},
  };
  QTemporaryDir slozka;
  QTemporaryDir jinde;
  const QString cil = jinde.filePath(QStringLiteral("cil"));
  ZapisSoubor(cil, "elsewhere");
  for (const TPolozka &p : polozky) {
    const QString cesta = slozka.filePath(QLatin1String(p.nazev));
    switch (p.druh) {
    case TDruh::Soubor:
      ZapisSoubor(cesta, "half a record");
      break;
    case TDruh::Odkaz:
      ASSERT_TRUE(QFile::link(cil, cesta));
      break;
    case TDruh::Slozka:
      ASSERT_TRUE(QDir().mkdir(cesta));
      break;
    case TDruh::Fifo:
      VytvorFifo(cesta);
      break;
    }
    zestarni(cesta, p.stari);
  }

  const int odstraneno = ZapisSouboru::UklidOpustene(slozka.path(), zaznam);

  int ocekavano = 0;
  for (const TPolozka &p : polozky) {
    ocekavano += p.odstranena;
    EXPECT_NE(PolozkySlozky(slozka.path()).contains(QLatin1String(p.nazev)),
              p.odstranena)
        << p.nazev;
  }
  EXPECT_EQ(odstraneno, ocekavano);
  EXPECT_EQ(ObsahSouboru(cil), "elsewhere") << "a link's target is not touched";
}

// The real thing: a copy killed with SIGKILL while it writes a record leaves
// its temporary file, under the name the writes give it. Once old enough it
// is removed; the record as last written stays.
TEST(UklidOpustenych, TheFileOfAWriteKilledMidwayIsRemovedOnceOld) {
  QTemporaryDir slozka;
  const QString cil = slozka.filePath(QStringLiteral("rozehrana.zaznam"));
  ZapisSoubor(cil, "the last whole record");
  QString opusteny;
  for (int pokus = 0; pokus < 50 && opusteny.isEmpty(); ++pokus) {
    const pid_t kopie = ::fork();
    ASSERT_GE(kopie, 0);
    if (kopie == 0) {
      ::alarm(20);
      const QByteArray velky(32 * 1024 * 1024, 'z');
      for (;;)
        ZapisSouboru::Nahrad(slozka.filePath(QStringLiteral("jiny.zaznam")),
                             velky);
    }
    // Until its temporary file is there, then at once.
    for (int i = 0; i < 2000; ++i) {
      if (PolozkySlozky(slozka.path()).filter(QStringLiteral(".jiny")).size())
        break;
      std::this_thread::sleep_for(1ms);
    }
    ::kill(kopie, SIGKILL);
    int stav = 0;
    ::waitpid(kopie, &stav, 0);
    ASSERT_TRUE(WIFSIGNALED(stav));
    const QStringList zbyle =
        PolozkySlozky(slozka.path()).filter(QStringLiteral(".jiny.zaznam."));
    if (!zbyle.isEmpty())
      opusteny = slozka.filePath(zbyle.first());
  }
  ASSERT_FALSE(opusteny.isEmpty()) << "no write was caught midway";

  EXPECT_EQ(ZapisSouboru::UklidOpustene(slozka.path(), zaznam), 0)
      << "too young to tell from another copy's write";
  zestarni(opusteny, ZapisSouboru::NejdelsiZapis + 1min);
  EXPECT_EQ(ZapisSouboru::UklidOpustene(slozka.path(), zaznam), 1);

  EXPECT_FALSE(QFile::exists(opusteny));
  EXPECT_EQ(ObsahSouboru(cil), "the last whole record");
}

} // namespace
