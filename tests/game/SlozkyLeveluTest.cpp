// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"

#include <QDir>

namespace {

// Level 1 is the player's own where their folder has one, else the shipped
// one; the same reader and the same errors either way.
struct Slozky {
  const char *nazev;
  bool hrace, dodany;
  int kod; // what cell (1, 1) holds once the game starts; 0 if none
};

class OdkudLevel : public HraFixture,
                   public ::testing::WithParamInterface<Slozky> {};

TEST_P(OdkudLevel, IsReadFromThePlayersFolderFirst) {
  const Slozky &p = GetParam();
  data.smaz("maps/level_1.map");
  if (p.hrace)
    data.zapisLevelHrace(1, Mapa({"2"}));
  if (p.dodany)
    data.zapisLevel(1, Mapa({"3"}));
  vytvorHru();

  hra->NovaHra();

  EXPECT_EQ(data.levely().Existuje(1), p.hrace || p.dodany);
  EXPECT_EQ(data.levely().JeHrace(1), p.hrace);
  if (p.kod == 0) {
    ASSERT_EQ(okno.zpravy.size(), 1);
    EXPECT_TRUE(okno.zpravy[0].startsWith("Soubor se nepodarilo otevrit\n"))
        << okno.zpravy[0].toStdString();
    EXPECT_EQ(partie().stav(), TStavHry::Konec);
    return;
  }
  EXPECT_EQ(pole().bunka(1, 1).kod, p.kod);
  EXPECT_EQ(hra->souborLevelu(), p.hrace ? data.levely().SouborHrace(1)
                                         : data.cesta("maps/level_1.map"));
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, OdkudLevel,
    ::testing::Values(Slozky{"PlayersOnly", true, false, 2},
                      Slozky{"ShippedOnly", false, true, 3},
                      Slozky{"Both", true, true, 2},
                      Slozky{"Neither", false, false, 0}),
    [](const auto &info) { return std::string(info.param.nazev); });

class SlozkyLevelu : public HraFixture {};

// The levels run on through both folders and end where neither has the next.
TEST_F(SlozkyLevelu, ThePlayersLevelsFollowTheShippedOnesToTheWin) {
  data.zapisLevel(1, Mapa({"1"}));
  data.zapisLevelHrace(2, Mapa({"2"}));
  vytvorHru();
  hra->NovaHra();

  dohrajLevel();
  EXPECT_EQ(partie().stav(), TStavHry::Ceka);
  EXPECT_EQ(pole().bunka(1, 1).kod, 2);
  dohrajLevel();
  EXPECT_EQ(partie().stav(), TStavHry::Vyhra);
  EXPECT_EQ(partie().level(), 2);
}

} // namespace
