// SPDX-License-Identifier: GPL-3.0-or-later
// Arrow keys held down steer the paddle, a step's worth before each step of
// the ball in play, within the range the pointer allows.

#include "game/HraFixture.h"

#include <algorithm>
#include <optional>

namespace {

using namespace std::chrono_literals;

enum class Drzi { Nic, Vlevo, Vpravo, Obe };

struct PripadKlaves {
  const char *nazev;
  int left; // the paddle (100 wide) before the steps
  Drzi drzi;
  int kroku; // steps of the ball in play; 0: the ball waits instead
  int poKrocich;
};

class KlavesyRidi : public HraFixture,
                    public ::testing::WithParamInterface<PripadKlaves> {};

TEST_P(KlavesyRidi, MoveThePaddleEightPixelsPerStepUpToTheEdges) {
  const PripadKlaves &p = GetParam();
  novaHraS(Mapa({"1"}));
  if (p.kroku > 0) {
    hra->Rozjed();
    hra->PohybMysi(p.left, 590); // below the paddle: the pointer steers
  }
  ASSERT_EQ(pole().plosina().x, p.left);
  hra->DrzKlavesu(-1, p.drzi == Drzi::Vlevo || p.drzi == Drzi::Obe);
  hra->DrzKlavesu(1, p.drzi == Drzi::Vpravo || p.drzi == Drzi::Obe);

  EXPECT_EQ(tik(hra->IntervalKroku() * std::max(p.kroku, 1)), p.kroku);

  EXPECT_EQ(pole().plosina().x, p.poKrocich);
  EXPECT_EQ(pole().plosina().y, 550);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, KlavesyRidi,
    ::testing::Values(
        PripadKlaves{"RightHeld", 350, Drzi::Vpravo, 3, 374},
        PripadKlaves{"LeftHeld", 350, Drzi::Vlevo, 2, 334},
        PripadKlaves{"NoneHeld", 350, Drzi::Nic, 2, 350},
        PripadKlaves{"BothHeldCancelOut", 350, Drzi::Obe, 2, 350},
        // 699 is the last left the pointer reaches (800 - 100 - 1).
        PripadKlaves{"RightStopsAtTheRightEdge", 690, Drzi::Vpravo, 3, 699},
        PripadKlaves{"RightFromTheRightEdgeStays", 699, Drzi::Vpravo, 1, 699},
        PripadKlaves{"LeftStopsAtTheLeftEdge", 12, Drzi::Vlevo, 3, 1},
        PripadKlaves{"LeftFromTheLeftEdgeStays", 1, Drzi::Vlevo, 1, 1},
        PripadKlaves{"WhileTheBallWaitsNothingMoves", 350, Drzi::Vpravo, 0,
                     350}),
    [](const auto &info) { return std::string(info.param.nazev); });

class Klavesy : public HraFixture {};

TEST_F(Klavesy, ALetGoArrowStopsThePaddleAndAPausedGameIgnoresHeldOnes) {
  novaHraS(Mapa({"1"}));
  hra->Rozjed();
  hra->DrzKlavesu(1, true);
  EXPECT_EQ(krok(), 1);
  EXPECT_EQ(pole().plosina().x, 358);

  hra->Pozastav();
  EXPECT_EQ(krok(), 0);
  EXPECT_EQ(pole().plosina().x, 358);
  hra->PrepniPauzu();
  hra->DrzKlavesu(1, false);
  EXPECT_EQ(krok(), 1);
  EXPECT_EQ(pole().plosina().x, 358);
}

} // namespace
