// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Picture sizes and the place where a new game must put the ball and the paddle.
struct StartovniPozice {
  QSize kulicka;
  QSize plosina;
  TObdelnik startKulicky; // left and top
  int startPlosiny;
};

class StartPodleObrazku : public ::testing::TestWithParam<StartovniPozice> {};

// The paddle's top is always at 550 and the ball's bottom touches it, so the ball's top is 550
// less its height.
TEST_P(StartPodleObrazku, CentresOnTheFieldAndRestsOnThePaddleLine) {
  const StartovniPozice &p = GetParam();
  const THraSObrazky hraSObrazky(p.kulicka, p.plosina);
  const auto &hra = hraSObrazky.hra;
  ASSERT_TRUE(hra);

  const TPole &pole = hra->partie().pole();
  EXPECT_EQ(pole.micek(), (TObdelnik{p.startKulicky.x, p.startKulicky.y,
                                     p.kulicka.width(), p.kulicka.height()}));
  EXPECT_EQ(pole.plosina(), (TObdelnik{p.startPlosiny, 550, p.plosina.width(),
                                       p.plosina.height()}));
  EXPECT_EQ(pole.dx(), 4);
  EXPECT_EQ(pole.dy(), -4);
  EXPECT_TRUE(hraSObrazky.okno.micekAPlosina);
}

// Left is 400 less half the width in whole numbers: a ball 15 wide starts at 400 - 7 = 393, a
// paddle 101 wide at 400 - 50 = 350. The odd widths show which way the half pixel goes.
INSTANTIATE_TEST_SUITE_P(
    Velikosti, StartPodleObrazku,
    ::testing::Values(StartovniPozice{{16, 16}, {100, 20}, {392, 534}, 350},
                      StartovniPozice{{15, 16}, {100, 20}, {393, 534}, 350},
                      StartovniPozice{{10, 10}, {101, 7}, {395, 540}, 350},
                      StartovniPozice{{10, 20}, {64, 20}, {395, 530}, 368},
                      // The largest ball, the widest and highest paddle.
                      StartovniPozice{{100, 20}, {790, 50}, {350, 530}, 5},
                      // The smallest ball and the narrowest paddle.
                      StartovniPozice{{1, 1}, {5, 1}, {400, 549}, 398}));

// Each picture is removed from a fresh folder, so the error has to name that very one.
TEST(ChybejiciObrazek, PaddleOrBallPictureThatCannotBeLoadedIsNamed) {
  for (const char *soubor : {"images/plosina.bmp", "images/micek.bmp"}) {
    TDataHry data;
    data.smaz(soubor);
    TOknoNaZkousku okno;
    QString chyba;
    EXPECT_FALSE(THra::Vytvor(okno, data.levely(), chyba));
    EXPECT_TRUE(chyba.contains(soubor)) << chyba.toStdString();
    EXPECT_EQ(okno.zmen, 0) << "no game to show";
  }
}

// Pointer moves at field points, as the window passes them on.
class Rizeni : public HraFixture {
protected:
  // The ball must be going, since the pointer does not steer otherwise. The bricks are in column 3
  // of row 1 and column 4 of row 3.
  void SetUp() override {
    novaHraS(Mapa({"..1", "", "...5"}));
    hra->Rozjed();
  }
  // Returns the paddle's left after the move; an ignored move shows as the old value, so tests
  // first steer to a known place.
  int posun(int x, int y) {
    hra->PohybMysi(x, y);
    return pole().plosina().x;
  }
};

// With a field 800 wide the left may be 1 to 699. A pointer at 0 or 700 is ignored, not moved to
// the nearest allowed place.
TEST_F(Rizeni, PaddleLeftFollowsThePointerInsideTheWalls) {
  struct Pripad {
    int x;
    int left;
  };
  // Paddle 100 wide, starting at 350.
  for (const Pripad &p : {Pripad{0, 350}, Pripad{700, 350}, Pripad{699, 699},
                          Pripad{1, 1}, Pripad{400, 400}}) {
    // Back to the start before each case, so that an ignored move reads 350.
    ASSERT_EQ(posun(350, 580), 350);
    EXPECT_EQ(posun(p.x, 580), p.left) << "pointer at " << p.x;
    EXPECT_EQ(pole().plosina().y, 550);
  }
}

// Column 3 starts at x 100 and column 4 at 150. Were the offset within the brick passed on
// instead, the paddle would go to 10 or 20.
TEST_F(Rizeni, ShownBricksPassThePointerOnInFieldCoordinates) {
  EXPECT_EQ(posun(110, 10), 110) << "column 3 brick, 10 px in";
  EXPECT_EQ(posun(170, 60), 170) << "indestructible brick in column 4";
}

// Those bricks lie over x 0 to 49 and y 0 to 24; 50 and 25 are the first points outside them.
TEST_F(Rizeni, EmptyCellBricksAtTheTopLeftStopSteeringThere) {
  ASSERT_EQ(posun(200, 580), 200);
  EXPECT_EQ(posun(30, 10), 200);
  EXPECT_EQ(posun(49, 24), 200);
  EXPECT_EQ(posun(50, 24), 50);
  EXPECT_EQ(posun(30, 25), 30);
}

TEST_F(Rizeni, PaddleAndBallDoNotSteer) {
  ASSERT_EQ(posun(200, 580), 200);
  EXPECT_EQ(posun(250, 560), 200) << "over the paddle";
  // Only the place changes; the ball keeps its direction. Its left edge is at 600, so 599 below is
  // just outside it.
  kulicka(600, 300, pole().dx(), pole().dy());
  EXPECT_EQ(posun(605, 305), 200) << "over the ball";
  EXPECT_EQ(posun(599, 305), 599);
}

TEST_F(Rizeni, NothingMovesThePaddleWhileTheBallIsHalted) {
  hra->Pozastav();
  EXPECT_EQ(posun(100, 300), 350);
  // The second way to halt: the game now waits for a new ball instead of being paused.
  ztratMicek();
  ASSERT_EQ(partie().stav(), TStavHry::Ceka);
  EXPECT_EQ(posun(100, 300), 350);
}

// The other cells are empty, and their bricks lie over cell 1, 1 and take the pointer before the
// shown one.
TEST_F(Rizeni, AShownBrickOfCellOneOneIsCoveredByEmptyCellBricks) {
  novaHraS(Mapa({"1"}));
  hra->Rozjed();
  ASSERT_EQ(posun(200, 580), 200);
  EXPECT_EQ(posun(20, 10), 200);
}

// With no empty cell nothing lies over the first brick, so it passes the pointer on like the other
// shown bricks.
TEST_F(Rizeni, AFullGridLeavesTheTopLeftBrickSteering) {
  TMapa plna;
  plna.fill(1);
  novaHraS(plna);
  hra->Rozjed();
  EXPECT_EQ(posun(20, 10), 20);
}

} // namespace
