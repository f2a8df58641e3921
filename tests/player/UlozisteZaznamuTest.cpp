// SPDX-License-Identifier: GPL-3.0-or-later
// The records folder: what is kept, what is read, and what a best-scores
// entry's mark rests on.

#include "MalyDisk.h"
#include "Omezene.h"
#include "Pripravky.h"

#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/UlozisteZaznamu.h"
#include "tests/autopilot/DlouhyZaznam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// A short game played by the rules: the paddle follows the ball for a while,
// then stays at the left wall until the game is lost (or won).
TZaznam prohranaHra(std::int64_t datum) { return KratkaHra(datum, 4000, true); }

class UlozisteZaznamu : public ::testing::Test {
protected:
  QString cesta(const QString &soubor) const {
    return QDir(slozka.path()).filePath(soubor);
  }
  QTemporaryDir slozka;
  TUlozisteZaznamu uloziste{slozka.path()};
};

TEST_F(UlozisteZaznamu, AFinishedGameIsNamedByWhenItBeganAndVerifies) {
  const TZaznam zaznam = prohranaHra(1'765'000'000);
  ASSERT_NE(zaznam.hlavicka().konec, TKonecHry::Rozehrana);
  const auto prvni = uloziste.UlozDohranou(zaznam);
  const auto druha = uloziste.UlozDohranou(zaznam);
  ASSERT_TRUE(prvni && druha) << TextChyby(prvni) << TextChyby(druha);
  EXPECT_EQ(*prvni, "hra-20251206-054640.zaznam");
  EXPECT_EQ(*druha, "hra-20251206-054640-2.zaznam");
  const TNactenyZaznam nacteny = TUlozisteZaznamu::Nacti(cesta(*prvni));
  ASSERT_TRUE(nacteny.zaznam) << TextChyby(nacteny.zaznam);
  EXPECT_TRUE(*nacteny.zaznam == zaznam);
}

TEST_F(UlozisteZaznamu, KeepsTheLastTwentyTheTablesAndTheGameInProgress) {
  std::vector<QString> soubory;
  for (int i = 0; i < 30; ++i)
    soubory.push_back(
        *uloziste.UlozDohranou(prohranaHra(1'765'000'000 + 3600 * i)));
  ASSERT_TRUE(uloziste.UlozRozehranou(prohranaHra(1)));
  ZapisSoubor(cesta("a-moje.zaznam"), "kept by the player");
  TZaznamSkore vTabulce;
  vTabulce.zaznam = soubory[2];

  uloziste.Procisti({vTabulce});

  QStringList zbyva = uloziste.Soubory();
  EXPECT_EQ(zbyva.size(), 23);
  EXPECT_TRUE(zbyva.contains(TUlozisteZaznamu::Rozehrana));
  EXPECT_TRUE(zbyva.contains("a-moje.zaznam")) << "not a name it gives";
  EXPECT_TRUE(zbyva.contains(soubory[2]));
  for (int i = 10; i < 30; ++i)
    EXPECT_TRUE(zbyva.contains(soubory[i])) << i;
  EXPECT_FALSE(zbyva.contains(soubory[9]));
}

TEST_F(UlozisteZaznamu, ATableEntryIsVerifiedOnlyByItsOwnRecordAsItWas) {
  const TZaznam zaznam = prohranaHra(1'765'000'000);
  const QString soubor = *uloziste.UlozDohranou(zaznam);
  const TZaznamSkore zapis{
      "Jana", zaznam.hlavicka().skore, zaznam.hlavicka().level,
      {},     Rychlosti::Bezna,        soubor};
  ASSERT_GT(zapis.skore, 0);
  EXPECT_TRUE(Overeno(zapis, uloziste));

  TZaznamSkore upravene = zapis;
  upravene.skore += 20;
  EXPECT_FALSE(Overeno(upravene, uloziste)) << "a score edited by hand";
  upravene = zapis;
  upravene.zaznam.clear();
  EXPECT_FALSE(Overeno(upravene, uloziste)) << "no record";
  upravene.zaznam = QStringLiteral("../") + soubor;
  EXPECT_FALSE(Overeno(upravene, uloziste)) << "outside the folder";

  QByteArray data = ObsahSouboru(cesta(soubor));
  data[data.size() / 2] = static_cast<char>(data[data.size() / 2] ^ 1);
  ZapisSoubor(cesta(soubor), data);
  EXPECT_FALSE(Overeno(zapis, uloziste)) << "a changed byte";
  QFile::remove(cesta(soubor));
  EXPECT_FALSE(Overeno(zapis, uloziste)) << "a missing record";

  TZaznam rozehrana = zaznam;
  rozehrana.setVysledek(TKonecHry::Rozehrana, zaznam.hlavicka().skore,
                        zaznam.hlavicka().level, zaznam.hlavicka().zivoty);
  EXPECT_FALSE(OverZaznam(rozehrana).souhlasi) << "not finished";
}

// Something else than a file by a record's name is never opened: reading a
// FIFO would wait for a writer for ever, a device might be read without end.
TEST_F(UlozisteZaznamu, AFifoADeviceOrAFolderIsRefusedWithAReason) {
  const QString fifo = cesta("fifo.zaznam");
  VytvorFifo(fifo);
  const QString zarizeni = cesta("zarizeni.zaznam");
  ASSERT_EQ(::mknod(QFile::encodeName(zarizeni).constData(), S_IFCHR | 0666,
                    makedev(1, 5)),
            0); // what /dev/zero is, made here
  const QString odkaz = cesta("odkaz.zaznam");
  ASSERT_TRUE(QFile::link(zarizeni, odkaz));
  ASSERT_TRUE(QDir().mkpath(cesta("slozka.zaznam")));
  for (const QString &c : {fifo, zarizeni, odkaz, cesta("slozka.zaznam")}) {
    const TPotomek p = VOmezenemPotomku(
        [&c] {
          const TNactenyZaznam n = TUlozisteZaznamu::Nacti(c);
          return n.zaznam ? std::string("read") : TextChyby(n.zaznam);
        },
        10, 100);
    ASSERT_TRUE(p.dobehl) << c.toStdString() << ": " << p.proc;
    EXPECT_NE(p.vystup, "read") << c.toStdString();
    EXPECT_FALSE(p.vystup.empty()) << c.toStdString();
  }
}

// Records are the player's files: a link in the folder by a record's name,
// to a good record outside it, is neither read nor marks an entry verified;
// the same record as a file of the folder does.
TEST_F(UlozisteZaznamu, ALinkByARecordsNameIsNotFollowedOutOfTheFolder) {
  const TZaznam zaznam = prohranaHra(1'765'000'000);
  QTemporaryDir venku;
  const QString cizi = QDir(venku.path()).filePath("hra.zaznam");
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(zaznam);
  ZapisSoubor(cizi, QByteArray(reinterpret_cast<const char *>(bajty.data()),
                               static_cast<qsizetype>(bajty.size())));
  ASSERT_TRUE(TUlozisteZaznamu::Nacti(cizi).zaznam) << "a good record";
  const QString soubor = QStringLiteral("hra-20251206-054640.zaznam");
  ASSERT_TRUE(QFile::link(cizi, cesta(soubor)));
  const TZaznamSkore zapis{
      "Jana", zaznam.hlavicka().skore, zaznam.hlavicka().level,
      {},     Rychlosti::Bezna,        soubor};

  const TNactenyZaznam odkazem = TUlozisteZaznamu::Nacti(cesta(soubor));
  ASSERT_FALSE(odkazem.zaznam);
  EXPECT_TRUE(odkazem.zaznam.chyba().text.contains(QStringLiteral("odkaz")))
      << TextChyby(odkazem.zaznam);
  EXPECT_FALSE(Overeno(zapis, uloziste));

  ASSERT_TRUE(QFile::remove(cesta(soubor)));
  ASSERT_TRUE(QFile::copy(cizi, cesta(soubor)));
  EXPECT_TRUE(Overeno(zapis, uloziste));
}

// The game in progress replaces its file whole or not at all.
TEST(UlozisteZaznamuNaPlnemDisku, KeepsTheGameInProgressAsItWasAndSaysWhy) {
  const TMalyDisk disk("size=64k");
  if (!disk.pripojen())
    GTEST_SKIP() << disk.proc().toStdString();
  TUlozisteZaznamu uloziste(disk.slozka());
  ASSERT_TRUE(uloziste.UlozRozehranou(prohranaHra(1)));
  const QString soubor = disk.cesta(TUlozisteZaznamu::Rozehrana);
  const QByteArray puvodni = ObsahSouboru(soubor);
  ASSERT_TRUE(disk.zaplnit());

  TZaznam delsi = prohranaHra(2);
  for (int i = 0; i < 100'000; ++i)
    delsi.PridejKrok(1 + i % 700);
  const TVysledek<void> ulozeno = uloziste.UlozRozehranou(delsi);

  ASSERT_FALSE(ulozeno);
  EXPECT_FALSE(ulozeno.chyba().text.isEmpty());
  EXPECT_EQ(ObsahSouboru(soubor), puvodni);
  EXPECT_FALSE(uloziste.UlozDohranou(delsi));
}

} // namespace
