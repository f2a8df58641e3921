// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

struct StavCihly {
  int sloupec, radek;
  bool viditelna;
  int zasahy;
};

// One worked example: ball 10 × 10, paddle 100 × 20 at left 350.
struct PripadKroku {
  const char *nazev;
  std::vector<std::string_view> mrizka;
  int L, T, DX, DY;
  int kod; // what Kolize answers on the first step
  int kroku;
  QPoint pozice; // after the steps
  int dx, dy;
  int skore, zbyva, level;
  std::optional<StavCihly> cihla = std::nullopt;
};

class KrokKulicky : public HraFixture,
                    public ::testing::WithParamInterface<PripadKroku> {
protected:
  void priprav() {
    const PripadKroku &p = GetParam();
    data.zapisLevel(2, Mapa({"3333"}));
    novaHraS(Mapa(p.mrizka));
    hra->Rozjed();
    kulicka(p.L, p.T, p.DX, p.DY);
  }
};

TEST_P(KrokKulicky, AnswersTheContactCode) {
  priprav();
  EXPECT_EQ(static_cast<int>(hra->Kulicka->Kolize()), GetParam().kod);
}

TEST_P(KrokKulicky, TurnsMovesAndBreaksAsWorkedOut) {
  const PripadKroku &p = GetParam();
  priprav();

  for (int i = 0; i < p.kroku; ++i)
    hra->Kulicka->Krok();

  EXPECT_EQ(hra->Kulicka->obdelnik().topLeft(), p.pozice);
  EXPECT_EQ(hra->Kulicka->DX, p.dx);
  EXPECT_EQ(hra->Kulicka->DY, p.dy);
  EXPECT_EQ(hra->Skore, p.skore);
  EXPECT_EQ(okno.hodnota(THodnota::Skore), QString::number(p.skore));
  EXPECT_EQ(hra->ZbyvaCihel, p.zbyva);
  EXPECT_EQ(hra->Level, p.level);
  if (p.cihla) {
    const Tcihla &b = hra->Cihla(p.cihla->sloupec, p.cihla->radek);
    EXPECT_EQ(b.visible(), p.cihla->viditelna);
    EXPECT_EQ(b.Zasahy, p.cihla->zasahy);
  }
}

const std::vector<std::string_view> jinde{"", "", "", "", "",
                                          "", "", "", "", ".........1"};

const std::vector<std::string_view> vlevo{"", "", "", "1", "",
                                          "", "", "", "",  ".........1"};

// Row 2 as given, and another brick far away so the level goes on.
std::vector<std::string_view> sJinou(std::string_view radek2) {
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
  for (int zasah = 1; zasah <= 4; ++zasah) {
    kulicka(94, 52, 4, -4);
    hra->Kulicka->Krok();
    const Tcihla &b = hra->Cihla(3, 2);
    EXPECT_EQ(b.Zasahy, 4 - zasah);
    EXPECT_EQ(b.visible(), zasah < 4);
    EXPECT_EQ(hra->Skore, zasah < 4 ? 0 : 20);
    EXPECT_EQ(hra->ZbyvaCihel, zasah < 4 ? 2 : 1);
  }
}

TEST_F(KrokHry, IndestructibleBrickStandsAndReflectsAfterThreeHundredHits) {
  novaHraS(Mapa({"", "..5", "", "", "", "", "", "", "", ".........1"}));
  for (int zasah = 0; zasah < 300; ++zasah) {
    kulicka(94, 52, 4, -4);
    hra->Kulicka->Krok();
    ASSERT_EQ(hra->Kulicka->DY, 4) << "hit " << zasah + 1;
  }
  const Tcihla &b = hra->Cihla(3, 2);
  EXPECT_TRUE(b.visible());
  EXPECT_TRUE(b.Pevna());
  EXPECT_EQ(hra->Skore, 0);
  EXPECT_EQ(hra->ZbyvaCihel, 1);
}

TEST_F(KrokHry, ALevelIsClearedWhenOnlyIndestructibleBricksAreLeft) {
  data.zapisLevel(2, Mapa({"2"}));
  novaHraS(Mapa({"55", "..1", "5"}));
  hra->Rozjed();
  hra->Zivoty = 1;
  kulicka(94, 52, 4, -4);

  hra->Kulicka->Krok();

  EXPECT_EQ(hra->Level, 2);
  EXPECT_EQ(hra->Skore, 20);
  EXPECT_EQ(hra->Zivoty, 1);
  EXPECT_EQ(okno.hodnota(THodnota::Level), "2");
  EXPECT_FALSE(hra->Bezi());
  EXPECT_FALSE(bezi());
  EXPECT_EQ(hra->Plosina->left(), 350);
  EXPECT_EQ(hra->Cihla(1, 1).Typ, 2);
  // The buttons stay as play left them.
  EXPECT_TRUE(okno.povoleno(TTlacitko::Pokracuj));
}

TEST_F(KrokHry, ResumingAfterAClearedLevelBouncesOffThePaddleFirst) {
  data.zapisLevel(2, Mapa({"2"}));
  novaHraS(Mapa({"", "..1"}));
  hra->Rozjed();
  kulicka(94, 52, 4, -4);
  hra->Kulicka->Krok();
  ASSERT_EQ(hra->Kulicka->obdelnik().topLeft(), QPoint(399, 544));

  hra->PrepniPauzu();
  hra->Kulicka->Krok();

  EXPECT_EQ(hra->Kulicka->obdelnik().topLeft(), QPoint(403, 540));
  EXPECT_EQ(hra->Kulicka->DY, -4);
}

TEST_F(KrokHry, TheFourthLostBallEndsTheGameAndTheBallMovesOneStepOn) {
  novaHraS(Mapa({"1"}));
  hra->Rozjed();
  hra->Zivoty = 0;
  kulicka(300, 587, 4, 4);

  hra->Kulicka->Krok();

  EXPECT_TRUE(okno.gameOver);
  EXPECT_EQ(hra->Kulicka->obdelnik().topLeft(), QPoint(304, 591));
  EXPECT_EQ(hra->Kulicka->DY, 4);
  EXPECT_FALSE(bezi());
  hra->PrepniPauzu();
  EXPECT_FALSE(bezi()) << "an ended game cannot be resumed from the menu";
}

// The ball's height limit is what makes every ball losable: whatever its
// height, its vertical speed and where its steps fall against the floor, a
// ball that misses the paddle is lost, never bounced back by the floor.
TEST(ZtrataKulicky, EveryBallTheRulesAcceptIsLostWhenItMissesThePaddle) {
  using namespace Cihlobij;
  for (int vyska = 1; vyska <= NejvyssiKulicka; ++vyska) {
    THraSObrazky hra({10, vyska});
    ASSERT_TRUE(hra.hra) << "height " << vyska;
    TKulicka &k = *hra.hra->Kulicka;
    for (int dy = 1; dy <= NejvetsiKrokSvisle; ++dy)
      for (int faze = 0; faze < dy; ++faze) {
        hra.hra->Zivoty = 3;
        hra.hra->Plosina->setLeft(1); // 1 to 101: far left of the ball
        k.moveTo(600, 500 + faze);
        k.DX = 4;
        k.DY = dy;
        int kroku = 0;
        while (hra.hra->Zivoty == 3 && k.DY > 0 && kroku < 200) {
          k.Krok();
          ++kroku;
        }
        EXPECT_EQ(hra.hra->Zivoty, 2)
            << "height " << vyska << ", DY " << dy << ", from top "
            << 500 + faze << ": " << (k.DY < 0 ? "bounced" : "still falling")
            << " after " << kroku << " steps";
      }
  }
}

TEST_F(KrokHry, NoStepRunsBeforeALevelIsLoaded) {
  data.zapisLevel(1, Mapa({"1"}));
  vytvorHru();
  const QRect pred = hra->Kulicka->obdelnik();
  hra->Kulicka->Krok();
  EXPECT_EQ(hra->Kulicka->obdelnik(), pred);
}

} // namespace
