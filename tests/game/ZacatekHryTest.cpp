// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include "game/OknoHry.h"

#include <functional>
#include <string>

namespace {

using T = TTlacitko;

class ZacatekHry : public HraFixture {
public:
  // For the tables of cases.
  using HraFixture::hra;
  using HraFixture::kulicka;

  // Levels 1 to 3, each one brick of its number's code, in its own column.
  void triLevely() {
    data.zapisLevel(1, Mapa({"1"}));
    data.zapisLevel(2, Mapa({".2"}));
    data.zapisLevel(3, Mapa({"..3"}));
    vytvorHru();
  }

  // What every game shows as it begins: the counters of a new game, the ball
  // and paddle at their starts and "Pokracuj" to press.
  void ocekavejZacatek(int level) {
    EXPECT_EQ(hra->Level, level);
    EXPECT_EQ(hra->Skore, 0);
    EXPECT_EQ(hra->Zivoty, 3);
    EXPECT_EQ(okno.hodnota(THodnota::Level), QString::number(level));
    EXPECT_EQ(okno.hodnota(THodnota::Skore), "0");
    EXPECT_EQ(okno.hodnota(THodnota::Zivoty), "3");
    EXPECT_EQ(hra->Stav(), TStavHry::Ceka);
    EXPECT_EQ(hra->Kulicka->obdelnik().topLeft(), QPoint(395, 540));
    EXPECT_EQ(hra->Plosina->left(), 350);
    EXPECT_TRUE(hra->Kulicka->visible());
    EXPECT_TRUE(hra->Plosina->visible());
    EXPECT_FALSE(okno.povoleno(T::Start));
    EXPECT_TRUE(okno.povoleno(T::Pokracuj));
    EXPECT_EQ(okno.fokus, T::Pokracuj);
    EXPECT_FALSE(okno.gameOver);
    EXPECT_TRUE(okno.zpravy.isEmpty());
    EXPECT_TRUE(okno.chyby.isEmpty());
  }
};

TEST_F(ZacatekHry, ANewGameFromLevelNStartsThereAndGoesOnToTheNext) {
  triLevely();
  hra->NovaHra();
  hra->Skore = 140;
  hra->Zivoty = 1;

  hra->NovaHra(2);

  ocekavejZacatek(2);
  EXPECT_EQ(hra->Cihla(2, 1).Typ, 2);
  hra->DalsiLevel();
  EXPECT_EQ(hra->Level, 3);
  EXPECT_EQ(hra->Cihla(3, 1).Typ, 3);
  EXPECT_FALSE(hra->DoTabulky());
}

TEST_F(ZacatekHry, APracticeGamePlaysTheGridWithoutReadingAnyLevel) {
  data.smaz("maps/level_1.map");
  vytvorHru();

  hra->ZkusMapu(Mapa({"1.5", ".4"}));

  ocekavejZacatek(0);
  EXPECT_TRUE(hra->JeZkouska());
  EXPECT_TRUE(hra->SouborLevelu.isEmpty());
  EXPECT_EQ(hra->ZbyvaCihel, 2);
  EXPECT_EQ(hra->Cihla(1, 1).Typ, 1);
  EXPECT_EQ(hra->Cihla(3, 1).Typ, 5);
  EXPECT_EQ(hra->Cihla(2, 2).Typ, 4);
  EXPECT_EQ(hra->Cihla(2, 2).Zasahy, 4);
  EXPECT_EQ(hra->Cihla(2, 2).obdelnik(), QRect(50, 25, 50, 25));
  EXPECT_TRUE(hra->Cihla(2, 2).visible());
  EXPECT_EQ(hra->Cihla(2, 2).picture().pixelColor(25, 12), QColor(Qt::green));
  EXPECT_EQ(okno.plocha_.obrazy().size(), 3u + 272u);
}

// A practice game ends as a game does, cleared or lost, or when the player
// leaves it; only the first two are played to their end.
struct TKonecZkousky {
  std::string nazev;
  std::function<void(ZacatekHry &)> ukonci;
  TStavHry stav;
  bool vyhra, gameOver;
  int dohranych;
};

class KonecZkousky : public ZacatekHry,
                     public ::testing::WithParamInterface<TKonecZkousky> {};

TEST_P(KonecZkousky, EndsTheGameWithNoBoxAndNoNextLevel) {
  const TKonecZkousky &p = GetParam();
  triLevely();
  hra->ZkusMapu(Mapa({"1", "", "5"}));
  hra->Rozjed();

  p.ukonci(*this);

  EXPECT_EQ(hra->Stav(), p.stav);
  EXPECT_EQ(okno.vyhra, p.vyhra);
  EXPECT_EQ(okno.gameOver, p.gameOver);
  EXPECT_EQ(okno.dohranych, p.dohranych);
  EXPECT_FALSE(bezi());
  EXPECT_TRUE(okno.povoleno(T::Start));
  EXPECT_FALSE(okno.povoleno(T::Pauza));
  EXPECT_FALSE(okno.povoleno(T::Pokracuj));
  EXPECT_EQ(okno.fokus, T::Start);
  EXPECT_EQ(hra->Level, 0) << "level 1 was not loaded";
  EXPECT_EQ(hra->Cihla(1, 3).Typ, 5);
  EXPECT_TRUE(okno.zpravy.isEmpty());
  EXPECT_TRUE(hra->JeZkouska());
  EXPECT_FALSE(hra->DoTabulky());
}

INSTANTIATE_TEST_SUITE_P(
    , KonecZkousky,
    ::testing::Values(TKonecZkousky{"ClearingTheGrid",
                                    [](ZacatekHry &t) {
                                      t.kulicka(20, 30, 4, -4);
                                      for (int krok = 0;
                                           krok < 5 && t.hra->Bezi(); ++krok)
                                        t.hra->Kulicka->Krok();
                                    },
                                    TStavHry::Vyhra, true, false, 1},
                      TKonecZkousky{"LosingTheLastBall",
                                    [](ZacatekHry &t) {
                                      t.hra->Zivoty = 0;
                                      t.hra->ZtrataZivota();
                                    },
                                    TStavHry::Konec, false, true, 1},
                      TKonecZkousky{"LeavingIt",
                                    [](ZacatekHry &t) { t.hra->Prerus(); },
                                    TStavHry::Konec, false, false, 0}),
    [](const ::testing::TestParamInfo<TKonecZkousky> &info) {
      return info.param.nazev;
    });

TEST_F(ZacatekHry, LeavingIsNothingWhenNoGameIsInPlay) {
  triLevely();
  hra->Prerus();
  EXPECT_EQ(hra->Stav(), TStavHry::ZadnaHra);
  hra->NovaHra();
  hra->Zivoty = 0;
  hra->ZtrataZivota();
  hra->Prerus();
  EXPECT_TRUE(okno.gameOver) << "a lost game stays lost";
}

// Only a whole game from level 1 may enter the best scores.
struct TDoTabulky {
  std::string nazev;
  std::function<void(THra &)> zacni;
  bool doTabulky;
};

class DoTabulky : public ZacatekHry,
                  public ::testing::WithParamInterface<TDoTabulky> {};

TEST_P(DoTabulky, OnlyAWholeGameFromLevelOneCounts) {
  triLevely();
  GetParam().zacni(*hra);
  EXPECT_EQ(hra->DoTabulky(), GetParam().doTabulky);
}

INSTANTIATE_TEST_SUITE_P(
    , DoTabulky,
    ::testing::Values(
        TDoTabulky{"ANewGame", [](THra &h) { h.NovaHra(); }, true},
        TDoTabulky{"AGameFromLevelOne", [](THra &h) { h.NovaHra(1); }, true},
        TDoTabulky{"AGameFromLevelThree", [](THra &h) { h.NovaHra(3); }, false},
        TDoTabulky{"APracticeGame", [](THra &h) { h.ZkusMapu(Mapa({"1"})); },
                   false},
        TDoTabulky{"ANewGameAfterAPractice",
                   [](THra &h) {
                     h.ZkusMapu(Mapa({"1"}));
                     h.NovaHra();
                   },
                   true}),
    [](const ::testing::TestParamInfo<TDoTabulky> &info) {
      return info.param.nazev;
    });

} // namespace
