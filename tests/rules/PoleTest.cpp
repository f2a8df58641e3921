// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Pole.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Cihlobij;

// A level from rows of digits, row 1 first; '.' is empty.
TMapa mapa(const std::vector<const char *> &radky) {
  // Starts all zero, so rows and cells left out are empty. The loops count from 0 but IndexBunky
  // from 1, column first: {".1"} puts code 1 at (2, 1).
  TMapa kody{};
  for (int r = 0; r < int(radky.size()); ++r)
    for (int s = 0; radky[r][s] != '\0'; ++s)
      kody[IndexBunky(s + 1, r + 1)] =
          radky[r][s] == '.' ? 0 : radky[r][s] - '0';
  return kody;
}

// A 10 by 10 ball and a 100 by 20 paddle; the coordinates in the tests below depend on these
// sizes.
TPole pole(const TMapa &kody) {
  TPole p(10, 10, 100, 20);
  p.PolozLevel(kody);
  return p;
}

// Keeps the order of the events, so a comparison checks their sequence as well as their kinds.
std::vector<TDruhUdalosti> druhy(const TUdalosti &udalosti) {
  std::vector<TDruhUdalosti> vysledek;
  for (const TUdalost &u : udalosti)
    vysledek.push_back(u.druh);
  return vysledek;
}

TEST(Pole, EachStepReportsWhatTheBallMet) {
  using D = TDruhUdalosti;
  struct TPripad {
    const char *co;
    std::vector<const char *> radky;
    int x, y, dx, dy;
    std::vector<D> cekane;
  };
  // The floor cases differ in where the step starts: from 575 it would reach 595 and still
  // bounces, while from 580 it reaches only 592 and the ball is lost. In "11" the first brick
  // stays, so breaking the second does not also clear the level, as it does in ".1".
  const std::vector<TPripad> pripady = {
      {"open field", {}, 300, 300, 4, -4, {}},
      {"the right wall", {}, 788, 300, 4, -4, {D::Stena}},
      {"the top wall", {}, 300, 2, 4, -4, {D::Stena}},
      {"the floor above the loss line", {"1"}, 300, 575, 4, 20, {D::Stena}},
      {"the floor below it", {"1"}, 300, 580, 4, 12, {D::MicekZtracen}},
      {"a four-hit brick survives", {"14"}, 60, 27, 4, -4, {D::CihlaZasazena}},
      {"an indestructible brick", {"15"}, 60, 27, 4, -4, {D::CihlaZasazena}},
      {"a brick broken", {"11"}, 60, 27, 4, -4, {D::CihlaRozbita}},
      {"the last brick",
       {".1"},
       60,
       27,
       4,
       -4,
       {D::CihlaRozbita, D::LevelDohran}},
  };
  for (const TPripad &p : pripady) {
    TPole pole_ = pole(mapa(p.radky));
    pole_.PolozMicek(p.x, p.y, p.dx, p.dy);
    EXPECT_EQ(druhy(pole_.Krok()), p.cekane) << p.co;
  }
}

TEST(Pole, TheBallMeetsThePaddleInFifthsThatSetItsWay) {
  // The paddle at its start, 350 to 449: fifths of 20 px.
  struct TPripad {
    int x;
    int zona;
    int dx, dy;
  };
  // A ball across two fifths counts for the inner one: from 365 to 374 it touches fifths 1 and 2
  // and gives 2, from 425 to 434 it touches 4 and 5 and gives 4.
  for (const TPripad &p : std::vector<TPripad>{{345, 1, -4, -3},
                                               {365, 2, -4, -5},
                                               {395, 3, 4, -4},
                                               {425, 4, 4, -5},
                                               {445, 5, 4, -3}}) {
    TPole pole_ = pole(mapa({"1"}));
    // The ball covers rows 537 to 546, and 4 px lower its last row is 550, the paddle's top row.
    pole_.PolozMicek(p.x, 537, 4, 4);
    const TUdalosti udalosti = pole_.Krok();
    // Exactly one event is required before begin() is read below.
    ASSERT_EQ(udalosti.size(), 1) << p.x;
    EXPECT_EQ(udalosti.begin()->druh, TDruhUdalosti::Plosina);
    EXPECT_EQ(udalosti.begin()->zona, p.zona) << p.x;
    EXPECT_EQ(pole_.dx(), p.dx) << p.x;
    EXPECT_EQ(pole_.dy(), p.dy) << p.x;
  }
}

TEST(Pole, AStepThatClearsTheLevelLeavesTheBallWhereItWas) {
  TPole p = pole(mapa({".1"}));
  p.PolozMicek(60, 27, 4, -4);
  const TUdalosti udalosti = p.Krok();
  EXPECT_TRUE(udalosti.ma(TDruhUdalosti::LevelDohran));
  // The clearing step neither moves nor turns the ball: without the early end it would have left
  // (60, 27) or changed its dy.
  EXPECT_EQ(p.micek(), (TObdelnik{60, 27, 10, 10}));
  EXPECT_EQ(p.dy(), -4);
  EXPECT_EQ(p.zbyvaCihel(), 0);
}

TEST(Pole, ThePointerSteersOverTheBackgroundAndShownBricksOnly) {
  // Level: (1,1) empty, (2,1) a brick; ball at its start 395..404 x
  // 540..549, paddle 350..449 x 550..569.
  struct TPripad {
    const char *co;
    int x, y;
    bool ridi;
  };
  const TPole p = pole(mapa({".1"}));
  for (const TPripad &c : std::vector<TPripad>{
           {"the background", 200, 300, true},
           {"a shown brick", 60, 10, true},
           {"an empty cell elsewhere", 120, 10, true},
           {"the top-left cell while the level has an empty cell", 10, 10,
            false},
           {"the ball", 400, 545, false},
           {"the paddle", 360, 555, false},
           {"below the paddle", 360, 590, true},
           {"outside the field", -1, 300, false},
       })
    EXPECT_EQ(p.RidiPlosinu(c.x, c.y), c.ridi) << c.co;
  // Needs no initialiser, as fill writes every cell.
  TMapa plna;
  plna.fill(1);
  EXPECT_TRUE(pole(plna).RidiPlosinu(10, 10))
      << "(1,1) steers when no cell of the level is empty";
  TPole micekPodCihlou = pole(mapa({".1"}));
  // The ball now covers 60 to 69 by 10 to 19, inside the brick's cell, so the pointer at (62, 12)
  // is over both and the brick decides.
  micekPodCihlou.PolozMicek(60, 10, 4, -4);
  EXPECT_TRUE(micekPodCihlou.RidiPlosinu(62, 12))
      << "a shown brick lies over the ball";
}

TEST(Pole, ThePaddleStaysInsideTheWalls) {
  struct TPripad {
    int x;
    int cekane;
  };
  // The left edge may be 1 to 699. A target outside that is not pulled to the nearest wall: 0, 700
  // and -5 all leave the paddle at 350, where it started.
  for (const TPripad &c : std::vector<TPripad>{
           {1, 1}, {0, 350}, {699, 699}, {700, 350}, {-5, 350}}) {
    TPole p = pole(mapa({"1"}));
    p.PosunPlosinu(c.x);
    EXPECT_EQ(p.plosina().x, c.cekane) << c.x;
  }
  TPole p = pole(mapa({"1"}));
  p.PosunPlosinu(3);
  // Unlike a pointer target, an arrow's move is cut short at the wall: from 3 the paddle ends at
  // 1, from 695 at 699.
  p.PosunKlavesou(-1);
  EXPECT_EQ(p.plosina().x, 1) << "an arrow stops at the wall";
  p.PosunPlosinu(695);
  p.PosunKlavesou(1);
  EXPECT_EQ(p.plosina().x, 699);
}

} // namespace
