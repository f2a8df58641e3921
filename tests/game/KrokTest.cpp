// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

// Checks steps of the ball against results worked out by hand. A PripadKroku holds a grid, a
// starting ball and the state expected afterwards; priprav() sets it up, and two parameterised
// tests run it, one for the first contact reported and one for the state after the given steps.
// The KrokHry tests play longer courses on the same fixture, such as repeated hits, cleared levels
// and lost lives. Time moves only through krok(), which makes one step due.
struct StavCihly {
  int sloupec, radek;
  bool viditelna;
  int zasahy;
};

// One worked example: ball 10 × 10, paddle 100 × 20 at left 350.
struct PripadKroku {
  const char *nazev;
  std::vector<std::string_view> mrizka;
  // The direction turns first and the move uses the new one: RightWall starts at 790, 300 with 4,
  // -4, turns to -4, -4 and ends at 786, 296.
  int L, T, DX, DY;
  int kod; // the face the first step meets (TKontakt)
  // A second step shows what the first turn leads to. In HeldPastTheLeftWall the wall reverses dx
  // both times, so the left goes from -12 to -16 and back to -12 while the top runs from 300 to
  // 308.
  int kroku;
  // After a lost ball with a life left, or a cleared level, the ball is put at 395, 540 and still
  // moves one step: 399, 536 with 4, -4, or 391, 536 with -4, -4.
  TObdelnik pozice; // the ball's left and top after the steps
  int dx, dy;
  // Indestructible bricks are not counted in zbyva. Once level 1 is cleared it is the count of
  // level 2, four for "3333".
  int skore, zbyva, level;
  std::optional<StavCihly> cihla = std::nullopt;
};

class KrokKulicky : public HraFixture,
                    public ::testing::WithParamInterface<PripadKroku> {
protected:
  void priprav() {
    const PripadKroku &p = GetParam();
    // Rows that break their last brick go on to level 2, so it has to exist before the game is
    // played.
    data.zapisLevel(2, Mapa({"3333"}));
    novaHraS(Mapa(p.mrizka));
    hra->Rozjed();
    // Comes last because a new game sets the ball to its own starting place.
    kulicka(p.L, p.T, p.DX, p.DY);
  }
};

TEST_P(KrokKulicky, ReportsTheFaceTheFirstStepMeets) {
  priprav();
  // Drops what starting the game reported, so only events of the step below are judged.
  okno.vsechnyUdalosti.clear();
  ASSERT_EQ(krok(), 1);
  int kod = 0;
  // The first event with a contact counts, and 0 remains if there is none. A contact need not turn
  // the ball: PaddleNoZoneThenMiddle expects 5, yet moves on from 380, 540 to 384, 544 and turns
  // only in its second step.
  for (const TUdalost &u : okno.vsechnyUdalosti)
    if (kod == 0)
      kod = static_cast<int>(u.kontakt);
  EXPECT_EQ(kod, GetParam().kod);
}

TEST_P(KrokKulicky, TurnsMovesAndBreaksAsWorkedOut) {
  const PripadKroku &p = GetParam();
  priprav();

  for (int i = 0; i < p.kroku; ++i)
    EXPECT_EQ(krok(), 1) << "step " << i + 1;

  EXPECT_EQ(pole().micek().x, p.pozice.x);
  EXPECT_EQ(pole().micek().y, p.pozice.y);
  EXPECT_EQ(pole().dx(), p.dx);
  EXPECT_EQ(pole().dy(), p.dy);
  EXPECT_EQ(partie().skore(), p.skore);
  EXPECT_EQ(okno.hodnota(THodnota::Skore), QString::number(p.skore));
  EXPECT_EQ(pole().zbyvaCihel(), p.zbyva);
  EXPECT_EQ(partie().level(), p.level);
  if (p.cihla) {
    const TBunka &b = pole().bunka(p.cihla->sloupec, p.cihla->radek);
    // Both values are needed: a broken brick and an indestructible one both have 0 hits, but only
    // the second still stands.
    EXPECT_EQ(b.pevna(), p.cihla->viditelna);
    EXPECT_EQ(b.zasahy, p.cihla->zasahy);
  }
}

// One brick in column 10, row 10, out of the ball's way, so these rows expect one brick left and
// stay on level 1.
const std::vector<std::string_view> jinde{"", "", "", "", "",
                                          "", "", "", "", ".........1"};

const std::vector<std::string_view> vlevo{"", "", "", "1", "",
                                          "", "", "", "",  ".........1"};

// Row 2 as given, and another brick far away so the level goes on.
std::vector<std::string_view> sJinou(std::string_view radek2) {
  // The views do not own their text, so radek2 must outlive the returned grid; string literals do.
  return {"", radek2, "", "", "", "", "", "", "", ".........1"};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Priklady, KrokKulicky,
    ::testing::Values(
        //          name                         grid       L    T    DX  DY kod n  position    dx  dy skore zb lvl brick
        PripadKroku{"RightWall",                 jinde,    790, 300,  4, -4, 1, 1, {786, 296}, -4, -4,  0, 1, 1},
        PripadKroku{"CornerLaterTestWinsThenLeftWall", jinde, 2, 2, -4, -4, 2, 2, {2, 10},     4,  4,  0, 1, 1},
        PripadKroku{"BrickFaceReplacesWall",     {"", "", "4"}, 2, 60, -4, -4, 2, 2, {2, 68},   4,  4,  0, 1, 1, StavCihly{1, 3, true, 3}},
        PripadKroku{"PaddleFarLeft",             jinde,    345, 540,  4,  4, 5, 1, {341, 537}, -4, -3,  0, 1, 1},
        PripadKroku{"PaddleLeft",                jinde,    372, 540, -4,  4, 5, 1, {368, 535}, -4, -5,  0, 1, 1},
        PripadKroku{"PaddleNoZoneThenMiddle",    jinde,    380, 540,  4,  4, 5, 2, {388, 540},  4, -4,  0, 1, 1},
        PripadKroku{"PaddleInsideBandTiltsBack", jinde,    345, 547,  4,  4, 5, 2, {337, 547}, -4,  3,  0, 1, 1},
        PripadKroku{"PaddleFarRight",            jinde,    441, 540, -4,  4, 5, 1, {445, 537},  4, -3,  0, 1, 1},
        PripadKroku{"PaddleRight",               jinde,    412, 540,  4,  4, 5, 1, {416, 535},  4, -5,  0, 1, 1},
        PripadKroku{"BallLostWithALifeLeft",     jinde,    300, 587,  4,  4, 4, 1, {399, 536},  4, -4,  0, 1, 1},
        PripadKroku{"BrickLeftFace",             sJinou("..1"), 88, 30, 4, -4, 1, 1, {84, 26}, -4, -4, 20, 1, 1, StavCihly{3, 2, false, 0}},
        PripadKroku{"BrickBottomFace",           sJinou("..1"), 94, 52, 4, -4, 2, 1, {98, 56},  4,  4, 20, 1, 1, StavCihly{3, 2, false, 0}},
        PripadKroku{"FourHitBrickOnlyCountsDown", sJinou("..4"), 94, 52, 4, -4, 2, 1, {98, 56}, 4,  4,  0, 2, 1, StavCihly{3, 2, true, 3}},
        PripadKroku{"IndestructibleBrickReflects", sJinou("..5"), 94, 52, 4, -4, 2, 1, {98, 56}, 4, 4,  0, 1, 1, StavCihly{3, 2, true, 0}},
        PripadKroku{"LeftOfTheFieldStillProbesColumnOne", vlevo, -40, 100, -4, -4, 2, 1, {-44, 104}, -4, 4, 20, 1, 1, StavCihly{1, 4, false, 0}},
        PripadKroku{"FarLeftOfTheFieldProbesNoCell", vlevo, -50, 100, -4, -4, 3, 1, {-46, 96},  4, -4,  0, 2, 1, StavCihly{1, 4, true, 1}},
        PripadKroku{"HeldPastTheLeftWall",       jinde,    -12, 300,  4,  4, 3, 2, {-12, 308},  4,  4,  0, 1, 1},
        PripadKroku{"LastBrickByBottomFaceWaitsBelowStart", {"", "..1"}, 94, 52, 4, -4, 2, 1, {399, 544}, 4, 4, 20, 4, 2},
        PripadKroku{"LastBrickByLeftFaceWaitsUpAndLeft", {"", "..1"}, 88, 30, 4, -4, 1, 1, {391, 536}, -4, -4, 20, 4, 2}),
    [](const auto &info) { return std::string(info.param.nazev); });
// clang-format on

class KrokHry : public HraFixture {};

TEST_F(KrokHry, FourHitBrickSurvivesThreeHitsAndGoesOnTheFourth) {
  novaHraS(Mapa({"", "..4", "", "", "", "", "", "", "", ".........1"}));
  hra->Rozjed();
  for (int zasah = 1; zasah <= 4; ++zasah) {
    // The last hit sent the ball downwards, so it is put back below the brick, heading up.
    kulicka(94, 52, 4, -4);
    ASSERT_EQ(krok(), 1);
    const TBunka &b = pole().bunka(3, 2);
    EXPECT_EQ(b.zasahy, 4 - zasah);
    EXPECT_EQ(b.pevna(), zasah < 4);
    EXPECT_EQ(partie().skore(), zasah < 4 ? 0 : 20);
    EXPECT_EQ(pole().zbyvaCihel(), zasah < 4 ? 2 : 1);
  }
}

TEST_F(KrokHry, IndestructibleBrickStandsAndReflectsAfterThreeHundredHits) {
  novaHraS(Mapa({"", "..5", "", "", "", "", "", "", "", ".........1"}));
  hra->Rozjed();
  for (int zasah = 0; zasah < 300; ++zasah) {
    // Setting dy to -4 again makes the check for 4 below prove a new reflection on each pass.
    kulicka(94, 52, 4, -4);
    ASSERT_EQ(krok(), 1);
    ASSERT_EQ(pole().dy(), 4) << "hit " << zasah + 1;
  }
  const TBunka &b = pole().bunka(3, 2);
  EXPECT_TRUE(b.pevna());
  EXPECT_EQ(b.kod, 5);
  EXPECT_EQ(partie().skore(), 0);
  EXPECT_EQ(pole().zbyvaCihel(), 1);
}

TEST_F(KrokHry, ALevelIsClearedWhenOnlyIndestructibleBricksAreLeft) {
  data.zapisLevel(2, Mapa({"2"}));
  novaHraS(Mapa({"55", "..1", "5"}));
  // Two lost balls take the lives from 3 to 1, so the check after the clear shows that a new level
  // does not refill them.
  ztratMicek();
  ztratMicek();
  ASSERT_EQ(partie().zivoty(), 1);
  hra->Rozjed();
  kulicka(94, 52, 4, -4);

  ASSERT_EQ(krok(), 1);

  EXPECT_EQ(partie().level(), 2);
  EXPECT_EQ(partie().skore(), 20);
  EXPECT_EQ(partie().zivoty(), 1);
  EXPECT_EQ(okno.hodnota(THodnota::Level), "2");
  EXPECT_FALSE(partie().bezi());
  EXPECT_FALSE(bezi());
  EXPECT_EQ(pole().plosina().x, 350);
  EXPECT_EQ(pole().bunka(1, 1).kod, 2);
  // The buttons follow the state: the ball waits for "Pokracuj", which has
  // the focus, and the pause has nothing to halt.
  EXPECT_TRUE(okno.povoleno(TTlacitko::Pokracuj));
  EXPECT_FALSE(okno.povoleno(TTlacitko::Pauza));
  EXPECT_EQ(okno.fokus, TTlacitko::Pokracuj);
}

TEST_F(KrokHry, ResumingAfterAClearedLevelBouncesOffThePaddleFirst) {
  data.zapisLevel(2, Mapa({"2"}));
  novaHraS(Mapa({"", "..1"}));
  hra->Rozjed();
  kulicka(94, 52, 4, -4);
  ASSERT_EQ(krok(), 1);
  ASSERT_EQ(pole().micek().x, 399);
  ASSERT_EQ(pole().micek().y, 544);

  hra->PrepniPauzu();
  ASSERT_EQ(krok(), 1);

  // The ball waited at 399, 544 heading down, already overlapping the paddle's top at 550. The
  // step turns dy to -4 before moving, hence 403, 540.
  EXPECT_EQ(pole().micek().x, 403);
  EXPECT_EQ(pole().micek().y, 540);
  EXPECT_EQ(pole().dy(), -4);
}

TEST_F(KrokHry, TheFourthLostBallEndsTheGameAndTheBallMovesOneStepOn) {
  novaHraS(Mapa({"1"}));
  for (int i = 0; i < 3; ++i)
    ztratMicek();
  // Zero lives still allows one more ball; losing that one ends the game.
  ASSERT_EQ(partie().zivoty(), 0);
  hra->Rozjed();
  kulicka(300, 587, 4, 4);

  ASSERT_EQ(krok(), 1);

  EXPECT_TRUE(okno.gameOver);
  // Unlike a loss with a life left, the ball is not put back: 300 + 4 and 587 + 4.
  EXPECT_EQ(pole().micek().x, 304);
  EXPECT_EQ(pole().micek().y, 591);
  EXPECT_EQ(pole().dy(), 4);
  EXPECT_FALSE(bezi());
  hra->PrepniPauzu();
  EXPECT_FALSE(bezi()) << "an ended game cannot be resumed from the menu";
}

TEST_F(KrokHry, NoStepRunsBeforeALevelIsLoaded) {
  data.zapisLevel(1, Mapa({"1"}));
  vytvorHru();
  // A copy, so it keeps the position from before the tick.
  const TObdelnik pred = pole().micek();
  EXPECT_EQ(krok(), 0);
  EXPECT_EQ(pole().micek(), pred);
}

} // namespace
