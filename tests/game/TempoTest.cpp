// SPDX-License-Identifier: GPL-3.0-or-later
// The ball's pace: steps due by real time on a clock the tests move, and the
// game's tick taking exactly those steps.

#include "game/HraFixture.h"

#include "rules/Tempo.h"
#include "rules/Zrychleni.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/Krokovac.h"

#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

// Ticks at these times (µs after the count began) take these steps, 5 ms apart.
struct PripadTempa {
  const char *nazev;
  std::vector<std::pair<int, int>> tiky;
};

class TempoKroku : public ::testing::TestWithParam<PripadTempa> {};

TEST_P(TempoKroku, TakesOneStepPerIntervalAndAtMostFourOnALateTick) {
  std::chrono::nanoseconds ted = 7s;
  TTempo tempo;
  tempo.setHodiny([&] { return ted; });
  const std::chrono::nanoseconds zacatek = ted;
  for (const auto &[us, kroku] : GetParam().tiky) {
    ted = zacatek + microseconds(us);
    EXPECT_EQ(tempo.Kroku(), kroku) << "tick at " << us << " µs";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tiky, TempoKroku,
    ::testing::Values(
        PripadTempa{"OnTime", {{5000, 1}, {10000, 1}, {15000, 1}}},
        PripadTempa{"AlwaysALittleLateKeepsThePace",
                    {{5300, 1}, {10250, 1}, {15400, 1}, {20100, 1}}},
        PripadTempa{"EarlyTickWaitsForTheNext",
                    {{0, 0}, {4900, 0}, {5100, 1}, {9900, 0}, {10000, 1}}},
        PripadTempa{"LateTickTakesTheMissedSteps",
                    {{5000, 1}, {17000, 2}, {20000, 1}, {33000, 2}}},
        PripadTempa{"FourDueAreAllTaken", {{20000, 4}, {25000, 1}}},
        PripadTempa{"FiveDueAreCappedAndTheFifthIsNotOwed",
                    {{25000, 4}, {30000, 1}, {35000, 1}}},
        PripadTempa{"LongStallIsCappedThenOnePerInterval",
                    {{5000, 1}, {505000, 4}, {510000, 1}, {515000, 1}}}),
    [](const auto &info) { return std::string(info.param.nazev); });

TEST(Tempo, CountsAfreshFromEachStartAndAtTheChosenInterval) {
  std::chrono::nanoseconds ted = 0s;
  TTempo tempo;
  tempo.setHodiny([&] { return ted; });
  EXPECT_EQ(tempo.interval(), 5ms);

  ted = 9ms;
  tempo.Zacni();
  ted = 13ms;
  EXPECT_EQ(tempo.Kroku(), 0) << "the 9 ms before the start are not owed";
  ted = 14ms;
  EXPECT_EQ(tempo.Kroku(), 1);

  tempo.setInterval(10ms);
  ted = 23ms;
  EXPECT_EQ(tempo.Kroku(), 0);
  ted = 24ms;
  EXPECT_EQ(tempo.Kroku(), 1);
  ted = 54ms;
  EXPECT_EQ(tempo.Kroku(), 3);

  ted = 60ms;
  tempo.zmenInterval(8ms);
  EXPECT_EQ(tempo.Kroku(), 0);
  ted = 62ms;
  EXPECT_EQ(tempo.Kroku(), 1) << "the 6 ms since the last step count";
  ted = 70ms;
  EXPECT_EQ(tempo.Kroku(), 1);
}

class TempoHry : public HraFixture {
protected:
  void SetUp() override {
    data.zapisLevel(2, Mapa({"5", "", "", "", "", "", "", "", "", "...1"}));
    novaHraS(Mapa({"", "..1"}));
    hra->Rozjed();
  }
};

TEST_F(TempoHry, ATickTakesTheDueStepsOneKrokEach) {
  EXPECT_EQ(tik(15ms), 3);
  EXPECT_EQ(pole().micek().x, 395 + 12);
  EXPECT_EQ(pole().micek().y, 540 - 12);
  EXPECT_EQ(tik(4ms), 0);
  EXPECT_EQ(tik(1ms), 1);
  EXPECT_EQ(pole().micek().x, 395 + 16);
  EXPECT_EQ(pole().micek().y, 540 - 16);
  EXPECT_TRUE(bezi());
}

// The step that loses the ball or clears the level halts it: the rest of
// the tick's steps are not taken, and nothing held up meanwhile is owed when
// the ball goes again.
struct Zastaveni {
  const char *nazev;
  int L, T, DX, DY; // the ball one step before it stops; -1: paused instead
  TStavHry stav;
  int level;
};

class ZastaveniTempa : public TempoHry,
                       public ::testing::WithParamInterface<Zastaveni> {};

TEST_P(ZastaveniTempa, StopsTheTickAndOwesNothingAfterwards) {
  const Zastaveni &p = GetParam();
  if (p.L < 0) {
    EXPECT_EQ(tik(5ms), 1);
    hra->PrepniPauzu();
  } else {
    kulicka(p.L, p.T, p.DX, p.DY);
    EXPECT_EQ(tik(20ms), 1) << "the step that stopped the ball ends the tick";
  }
  EXPECT_EQ(partie().stav(), p.stav);
  EXPECT_EQ(partie().level(), p.level);
  EXPECT_FALSE(bezi());
  const TObdelnik kde = pole().micek();
  EXPECT_EQ(tik(5ms), 0) << "a tick already on its way moves nothing";
  EXPECT_EQ(pole().micek(), kde);

  ted += 1s;
  hra->PrepniPauzu();
  ASSERT_TRUE(partie().bezi());
  EXPECT_EQ(tik(3ms), 0);
  EXPECT_EQ(tik(2ms), 1);
  EXPECT_EQ(tik(5ms), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, ZastaveniTempa,
    ::testing::Values(Zastaveni{"Pause", -1, 0, 0, 0, TStavHry::Pozastavena, 1},
                      Zastaveni{"LostBall", 300, 587, 4, 4, TStavHry::Ceka, 1},
                      Zastaveni{"ClearedLevel", 94, 52, 4, -4, TStavHry::Ceka,
                                2}),
    [](const auto &info) { return std::string(info.param.nazev); });

// "Zrychlující" by the clock: every level starts at 10 ms a step and the
// pace follows the curve as the level goes on; the count starts again with
// the next level, and a fixed speed chosen meanwhile holds until it is left.
TEST_F(TempoHry, TheAcceleratingSpeedStartsEachLevelSlowAndPicksUp) {
  hra->setIntervalKroku(Zrychleni::Volba);
  EXPECT_EQ(hra->Rychlost(), Zrychleni::Volba);
  EXPECT_EQ(hra->IntervalKroku(), 10) << "a level just begun";
  EXPECT_EQ(tik(9ms), 0);
  EXPECT_EQ(tik(1ms), 1);
  // Steps in the open, where they meet nothing, each tick after the
  // interval; then the count of the pace starts afresh.
  const auto dojdiNa = [&](long kroku) {
    while (partie().krokuVLevelu() < kroku) {
      kulicka(400, 300, 4, -4);
      tik(microseconds(1000 * hra->IntervalKroku()));
    }
    EXPECT_EQ(partie().krokuVLevelu(), kroku);
    hra->Pozastav();
    hra->Rozjed();
  };
  struct TPripad {
    long kroku;
    int ms;
  };
  for (const TPripad &p :
       {TPripad{1990, 10}, TPripad{2000, 9}, TPripad{5000, 8}, TPripad{9990, 6},
        TPripad{10000, 5}, TPripad{10500, 5}}) {
    SCOPED_TRACE(::testing::Message() << p.kroku << " steps into the level");
    dojdiNa(p.kroku);
    EXPECT_EQ(hra->IntervalKroku(), p.ms);
    kulicka(400, 300, 4, -4);
    EXPECT_EQ(tik(microseconds(1000 * p.ms - 1)), 0);
    EXPECT_EQ(tik(1us), 1);
    kulicka(400, 300, 4, -4);
    EXPECT_EQ(tik(microseconds(2000 * p.ms)), 2);
  }

  hra->setIntervalKroku(7);
  EXPECT_EQ(hra->Rychlost(), 7);
  kulicka(400, 300, 4, -4);
  EXPECT_EQ(tik(7ms), 1);
  EXPECT_EQ(hra->IntervalKroku(), 7) << "a fixed speed does not change";
  hra->setIntervalKroku(Zrychleni::Volba);
  EXPECT_EQ(hra->IntervalKroku(), 5) << "taken up where the level stands";

  kulicka(94, 52, 4, -4);
  EXPECT_EQ(tik(5ms), 1);
  ASSERT_EQ(partie().level(), 2);
  EXPECT_EQ(partie().krokuVLevelu(), 0);
  EXPECT_EQ(hra->IntervalKroku(), 10) << "the next level starts slow again";
  hra->Rozjed();
  EXPECT_EQ(tik(9ms), 0);
  EXPECT_EQ(tik(1ms), 1);
}

// The plain way to step the ball is one step per tick, with the paddle where
// the pointer has put it. Ticks that come late, early or on time must give the
// same trace as that, step for step, for the same paddle positions.
TEST(TempoZaznam, PaddlePositionsGiveTheSameTraceAsOneKrokPerStep) {
  TDataHry data;
  data.zapisLevel(1, Mapa({"", "..1...2", "", "", "...5", "", ".......4"}));
  data.zapisLevel(2, Mapa({"4444", "", "", "5..5", "", "1111111111"}));
  TOknoNaZkousku oknoTiky, oknoKroky;
  QString chyba;
  auto tiky = THra::Vytvor(oknoTiky, chyba);
  auto kroky = THra::Vytvor(oknoKroky, chyba);
  ASSERT_TRUE(tiky && kroky) << chyba.toStdString();
  std::chrono::nanoseconds ted = 0s;
  tiky->setHodiny([&] { return ted; });
  TKrokovac krokovac(*kroky);
  TAutopilot autopilot(*tiky);
  autopilot.setMinoutKazdy(5);

  const auto stav = [](const THra &h) {
    const TPartie &p = h.partie();
    const TPole &pole = p.pole();
    return std::tuple(pole.micek().x, pole.micek().y, pole.dx(), pole.dy(),
                      pole.plosina().x, p.skore(), pole.zbyvaCihel(), p.level(),
                      p.zivoty(), p.stav());
  };
  const auto rozjed = [](THra &h) {
    const TStavHry s = h.partie().stav();
    if (s == TStavHry::Konec || s == TStavHry::ZadnaHra)
      h.NovaHra();
    if (!h.partie().bezi())
      h.Rozjed();
  };
  const microseconds zpozdeni[] = {5000us,  5000us, 12000us, 3000us, 7000us,
                                   30000us, 4900us, 100us,   5200us, 21000us};
  long kroku = 0;
  int zastaveni = 0;
  int levelu = 0;
  for (int t = 0; kroku < 40000; ++t) {
    rozjed(*tiky);
    rozjed(*kroky);
    autopilot.Rid();
    // Below the paddle, where the pointer always steers.
    kroky->PohybMysi(tiky->partie().pole().plosina().x, 590);
    ted += zpozdeni[t % std::size(zpozdeni)];
    const int n = tiky->Tik();
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(kroky->partie().bezi()) << "step " << kroku + i;
      ASSERT_EQ(krokovac.Krok(), 1) << "step " << kroku + i;
    }
    kroku += n;
    ASSERT_EQ(stav(*tiky), stav(*kroky)) << "after step " << kroku;
    zastaveni += !tiky->partie().bezi();
    levelu = std::max(levelu, tiky->partie().level());
  }
  EXPECT_GT(zastaveni, 20) << "balls lost and levels cleared along the way";
  EXPECT_EQ(levelu, 2) << "a level cleared";
}

} // namespace
