// SPDX-License-Identifier: GPL-3.0-or-later
// The ball's pace: steps due by real time on a clock the tests move, and the
// game's tick taking exactly those steps.

#include "game/HraFixture.h"

#include "rules/Rychlost.h"
#include "rules/Tempo.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/Krokovac.h"

#include <set>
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
  tempo.setInterval(5ms);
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
  EXPECT_EQ(tempo.interval(), TRychlost::Normalni);
  tempo.setInterval(5ms);

  ted = 9ms;
  tempo.Zacni();
  ted = 13ms;
  EXPECT_EQ(tempo.Kroku(), 0) << "the 9 ms before the start are not owed";
  EXPECT_EQ(tempo.DoDalsiho(), 1ms);
  ted = 14ms;
  EXPECT_EQ(tempo.DoDalsiho(), 0ms);
  EXPECT_EQ(tempo.Kroku(), 1);
  EXPECT_EQ(tempo.DoDalsiho(), 5ms);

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
    // Whole milliseconds keep the times below plain; the normal pace, a
    // fraction of one, has a test of its own.
    hra->setRychlost(Rychlosti::Nejrychlejsi);
    hra->Rozjed();
  }
};

// Qt's timers count whole milliseconds: the timer is set, rounded up, for
// the next step due, so at 15.625 ms a step every tick of 15 or 16 ms keeps
// exactly 64 steps a second, none early, none twice in a tick.
TEST_F(TempoHry, TheNormalPaceTakesSixtyFourStepsASecondOnePerTick) {
  hra->setRychlost(Rychlosti::Bezna);
  hra->Pozastav();
  hra->Rozjed();
  ASSERT_TRUE(hra->casovacBezi());
  std::chrono::milliseconds uplynulo{0};
  std::set<int> intervaly;
  for (int tiku = 0; tiku < 64; ++tiku) {
    const std::chrono::milliseconds za(hra->casovac().interval());
    intervaly.insert(hra->casovac().interval());
    uplynulo += za;
    kulicka(400, 300, 4, -4);
    EXPECT_EQ(tik(za), 1) << "tick " << tiku;
  }
  EXPECT_EQ(uplynulo, 1s);
  EXPECT_EQ(intervaly, (std::set<int>{15, 16}));
  EXPECT_EQ(hra->casovac().interval(), 16);
}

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

// "Zrychlující" by the clock: every level starts at the normal pace and the
// interval follows the curve as the level goes on; the count starts again
// with the next level, and a steady speed chosen meanwhile holds until it is
// left.
TEST_F(TempoHry, TheAcceleratingSpeedStartsEachLevelAtTheNormalPaceAndPicksUp) {
  hra->setRychlost(Rychlosti::Zrychlujici);
  EXPECT_EQ(hra->rychlost(), Rychlosti::Zrychlujici);
  EXPECT_EQ(hra->IntervalKroku(), 15625us) << "a level just begun";
  EXPECT_EQ(tik(15624us), 0);
  EXPECT_EQ(tik(1us), 1);
  // Steps in the open, where they meet nothing, each tick after the
  // interval; then the count of the pace starts afresh.
  const auto dojdiNa = [&](long kroku) {
    while (partie().krokuVLevelu() < kroku) {
      kulicka(400, 300, 4, -4);
      tik(hra->IntervalKroku());
    }
    EXPECT_EQ(partie().krokuVLevelu(), kroku);
    hra->Pozastav();
    hra->Rozjed();
  };
  struct TPripad {
    long kroku;
    long us;
  };
  for (const TPripad &p :
       {TPripad{625, 15000}, TPripad{5625, 10000}, TPripad{10620, 5005},
        TPripad{10630, 5000}, TPripad{11000, 5000}}) {
    SCOPED_TRACE(::testing::Message() << p.kroku << " steps into the level");
    dojdiNa(p.kroku);
    EXPECT_EQ(hra->IntervalKroku(), microseconds(p.us));
    kulicka(400, 300, 4, -4);
    EXPECT_EQ(tik(microseconds(p.us - 1)), 0);
    EXPECT_EQ(tik(1us), 1);
    kulicka(400, 300, 4, -4);
    EXPECT_EQ(tik(microseconds(2 * p.us)), 2);
  }

  hra->setRychlost(Rychlosti::Rychla);
  EXPECT_EQ(hra->rychlost(), Rychlosti::Rychla);
  kulicka(400, 300, 4, -4);
  EXPECT_EQ(tik(10ms), 1);
  EXPECT_EQ(hra->IntervalKroku(), 10ms) << "a steady speed does not change";
  hra->setRychlost(Rychlosti::Zrychlujici);
  EXPECT_EQ(hra->IntervalKroku(), 5ms) << "taken up where the level stands";

  kulicka(94, 52, 4, -4);
  EXPECT_EQ(tik(5ms), 1);
  ASSERT_EQ(partie().level(), 2);
  EXPECT_EQ(partie().krokuVLevelu(), 0);
  EXPECT_EQ(hra->IntervalKroku(), 15625us)
      << "the next level starts at the normal pace again";
  hra->Rozjed();
  EXPECT_EQ(tik(15624us), 0);
  EXPECT_EQ(tik(1us), 1);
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
  auto tiky = THra::Vytvor(oknoTiky, data.levely(), chyba);
  auto kroky = THra::Vytvor(oknoKroky, data.levely(), chyba);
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
