// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include <functional>
#include <string>

namespace {

using T = TTlacitko;

// The tests begin, leave or finish a game through hra and then read the result from the rules
// (partie, pole) and from the test window okno. The using lines matter because the case tables
// call these members from lambdas outside the class, which can reach only public ones.
class ZacatekHry : public HraFixture {
public:
  // For the tables of cases.
  using HraFixture::hra;
  using HraFixture::krok;
  using HraFixture::kulicka;
  using HraFixture::partie;
  using HraFixture::ztratMicek;

  // Levels 1 to 3, each one brick of its number's code, in its own column.
  void triLevely() {
    data.zapisLevel(1, Mapa({"1"}));
    data.zapisLevel(2, Mapa({".2"}));
    data.zapisLevel(3, Mapa({"..3"}));
    vytvorHru();
  }

  // What every game shows as it begins: the counters of a new game, the ball
  // and paddle at their starts and "Pokracuj" to press; the level as the
  // column and the field name it.
  void ocekavejZacatek(int level, const char *vSloupci, const char *naPoli) {
    // The number and the two texts are checked apart because they need not agree: a practice game
    // has level 0 but shows a dash and a word.
    EXPECT_EQ(partie().level(), level);
    EXPECT_EQ(partie().skore(), 0);
    EXPECT_EQ(partie().zivoty(), 3);
    EXPECT_EQ(okno.hodnota(THodnota::Level), QString::fromUtf8(vSloupci));
    EXPECT_EQ(okno.naPoli.nadpis, QString::fromUtf8(naPoli));
    EXPECT_EQ(okno.hodnota(THodnota::Skore), "0");
    EXPECT_EQ(okno.hodnota(THodnota::Zivoty), "3");
    EXPECT_EQ(partie().stav(), TStavHry::Ceka);
    EXPECT_EQ(pole().micek().x, 395);
    EXPECT_EQ(pole().micek().y, 540);
    EXPECT_EQ(pole().plosina().x, 350);
    EXPECT_TRUE(okno.micekAPlosina);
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
  // The first game is left with 20 points and 2 lives, so that counters carried over into the
  // second would fail the check for 0 and 3.
  hra->NovaHra();
  dohrajLevel();
  ztratMicek();
  ASSERT_EQ(partie().skore(), 20);
  ASSERT_EQ(partie().zivoty(), 2);

  hra->NovaHra(2);

  ocekavejZacatek(2, "2", "Level 2");
  // Cells are addressed column first, then row, both from 1: ".2" puts its brick at (2, 1).
  EXPECT_EQ(pole().bunka(2, 1).kod, 2);
  dohrajLevel();
  EXPECT_EQ(partie().level(), 3);
  EXPECT_EQ(pole().bunka(3, 1).kod, 3);
  EXPECT_FALSE(partie().doTabulky());
}

// The grid has no number: it is not called level 0.
TEST_F(ZacatekHry, APracticeGamePlaysTheGridWithoutReadingAnyLevel) {
  // With level 1 gone, a practice game that tried to load it first could not begin as expected
  // below.
  data.smaz("maps/level_1.map");
  vytvorHru();

  hra->ZkusMapu(Mapa({"1.5", ".4"}));

  ocekavejZacatek(0, "–", "Zkouška");
  EXPECT_TRUE(partie().zkouska());
  EXPECT_TRUE(hra->souborLevelu().isEmpty());
  // Three bricks are laid but two count: the 1 and the 4 must be cleared, the 5 need not be.
  EXPECT_EQ(pole().zbyvaCihel(), 2);
  EXPECT_EQ(pole().bunka(1, 1).kod, 1);
  EXPECT_EQ(pole().bunka(3, 1).kod, 5);
  EXPECT_EQ(pole().bunka(2, 2).kod, 4);
  EXPECT_EQ(pole().bunka(2, 2).zasahy, 4);
  EXPECT_TRUE(pole().bunka(2, 2).pevna());
  EXPECT_EQ(hra->obrazky().cihla(4).size(), QSize(50, 25));
  // The middle of the 50 by 25 picture, so the colour is the brick's own and not its edge.
  EXPECT_EQ(hra->obrazky().cihla(4).pixelColor(25, 12), QColor(Qt::green));
}

// A practice game ends as a game does, cleared or lost, or when the player
// leaves it; only the first two are played to their end.
struct TKonecZkousky {
  std::string nazev;
  std::function<void(ZacatekHry &)> ukonci;
  // Losing and leaving both end in Konec; only gameOver and dohranych tell them apart.
  TStavHry stav;
  bool vyhra, gameOver;
  int dohranych;
};

// The parameter comes through WithParamInterface because the fixture is already a test class, and
// TestWithParam would bring in a second Test base.
class KonecZkousky : public ZacatekHry,
                     public ::testing::WithParamInterface<TKonecZkousky> {};

TEST_P(KonecZkousky, EndsTheGameWithNoBoxAndNoNextLevel) {
  const TKonecZkousky &p = GetParam();
  // Real levels exist here, so a practice game that wrongly went on would have a level 1 to load.
  triLevely();
  hra->ZkusMapu(Mapa({"1", "", "5"}));
  hra->Rozjed();

  p.ukonci(*this);

  EXPECT_EQ(partie().stav(), p.stav);
  EXPECT_EQ(okno.vyhra, p.vyhra);
  EXPECT_EQ(okno.gameOver, p.gameOver);
  EXPECT_EQ(okno.dohranych, p.dohranych);
  EXPECT_FALSE(bezi());
  EXPECT_TRUE(okno.povoleno(T::Start));
  EXPECT_FALSE(okno.povoleno(T::Pauza));
  EXPECT_FALSE(okno.povoleno(T::Pokracuj));
  EXPECT_EQ(okno.fokus, T::Start);
  EXPECT_EQ(partie().level(), 0) << "level 1 was not loaded";
  EXPECT_EQ(okno.hodnota(THodnota::Level), QStringLiteral("–"));
  // The 5 still stands in row 3, where level 1 has no brick, so the field is still the practice
  // grid.
  EXPECT_EQ(pole().bunka(1, 3).kod, 5);
  EXPECT_TRUE(okno.zpravy.isEmpty());
  EXPECT_TRUE(partie().zkouska());
  EXPECT_FALSE(partie().doTabulky());
}

INSTANTIATE_TEST_SUITE_P(
    , KonecZkousky,
    ::testing::Values(TKonecZkousky{"ClearingTheGrid",
                                    [](ZacatekHry &t) {
                                      // The ball starts just under the only brick that counts.
                                      // Rising 4 a step, its top goes from 30 to 26 to 22, into
                                      // the 25-high top row, so five steps are enough; the loop
                                      // ends sooner once the win halts the ball.
                                      t.kulicka(20, 30, 4, -4);
                                      for (int krok = 0;
                                           krok < 5 && t.partie().bezi();
                                           ++krok)
                                        t.krok();
                                    },
                                    TStavHry::Vyhra, true, false, 1},
                      TKonecZkousky{"LosingTheLastBall",
                                    [](ZacatekHry &t) {
                                      // Four balls, not three: the lives go 3, 2, 1, 0, and a game
                                      // with 0 lives still has its last ball to play.
                                      for (int micek = 0; micek <= 3; ++micek)
                                        t.ztratMicek();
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
  EXPECT_EQ(partie().stav(), TStavHry::ZadnaHra);
  hra->NovaHra();
  for (int micek = 0; micek <= 3; ++micek)
    ztratMicek();
  ASSERT_EQ(partie().stav(), TStavHry::Konec);
  // The game is already in Konec, the state that leaving also gives, so gameOver is what shows
  // that the loss was not overwritten.
  hra->Prerus();
  EXPECT_TRUE(okno.gameOver) << "a lost game stays lost";
}

// Only a whole game from level 1 may enter the best scores.
struct TDoTabulky {
  std::string nazev;
  // Takes the game alone, since the answer is read straight after the start, before any step.
  std::function<void(THra &)> zacni;
  bool doTabulky;
};

class DoTabulky : public ZacatekHry,
                  public ::testing::WithParamInterface<TDoTabulky> {};

TEST_P(DoTabulky, OnlyAWholeGameFromLevelOneCounts) {
  // Level 3 must exist for the case that starts there.
  triLevely();
  GetParam().zacni(*hra);
  EXPECT_EQ(hra->partie().doTabulky(), GetParam().doTabulky);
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
                     // The practice comes first to show that its mark does not stick to the whole
                     // game begun after it.
                     h.ZkusMapu(Mapa({"1"}));
                     h.NovaHra();
                   },
                   true}),
    [](const ::testing::TestParamInfo<TDoTabulky> &info) {
      return info.param.nazev;
    });

} // namespace
