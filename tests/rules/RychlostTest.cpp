// SPDX-License-Identifier: GPL-3.0-or-later
// The speeds: the interval each keeps, "Zrychlující" falling with the steps
// taken on a level, and the count of those steps starting afresh with every
// level laid out.
#include "rules/Rychlost.h"
#include "rules/Partie.h"
#include "rules/ZdrojLevelu.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Cihlobij;
using std::chrono::microseconds;

// Checks the time between steps and then the step count it is worked out from. TRychlost turns a
// count into an interval and holds no game; TPartie keeps the count for the level in play. In the
// game tests a level must be handed over by DodejLevely before Rozjed can start the ball, and only
// steps of a running ball are counted.
TEST(Rychlost, SteadySpeedsKeepTheirIntervalWhateverTheSteps) {
  struct TPripad {
    TRychlost rychlost;
    long us;
  };
  for (const TPripad &p :
       {TPripad{Rychlosti::Pomala, 20000}, TPripad{Rychlosti::Bezna, 15625},
        TPripad{Rychlosti::Rychla, 10000},
        TPripad{Rychlosti::Nejrychlejsi, 5000}}) {
    // 10625 is the count at which the accelerating speed reaches its shortest interval; a steady
    // one must not react to it.
    for (long kroku : {0L, 1L, 10625L, 1'000'000'000L}) {
      EXPECT_EQ(p.rychlost.interval(kroku), microseconds(p.us)) << kroku;
      EXPECT_FALSE(p.rychlost.zrychluje());
    }
  }
  EXPECT_EQ(Rychlosti::Vychozi, Rychlosti::Bezna);
}

TEST(Rychlost, PickingUpStartsAtTheNormalPaceAndLosesAMicrosecondAStepToFive) {
  struct TPripad {
    long kroku;
    long us;
  };
  // The interval is 15625 less the steps, held at 5000: 625 steps give 15000, 10624 give 5001 and
  // 10625 give 5000. The huge last count would go far below zero without that limit.
  for (const TPripad &p :
       {TPripad{0, 15625}, TPripad{1, 15624}, TPripad{625, 15000},
        TPripad{10624, 5001}, TPripad{10625, 5000}, TPripad{10626, 5000},
        TPripad{1'000'000'000'000L, 5000}}) {
    EXPECT_EQ(Rychlosti::Zrychlujici.interval(p.kroku), microseconds(p.us))
        << p.kroku << " steps";
  }
  EXPECT_TRUE(Rychlosti::Zrychlujici.zrychluje());
  EXPECT_EQ(Rychlosti::Zrychlujici.pocatek(), TRychlost::Normalni);
}

TEST(Rychlost, PickingUpReachesTheFastestPaceAboutTwoMinutesIntoALevel) {
  microseconds cas{0};
  long kroku = 0;
  // Adds 10625 intervals from 15625 down to 5001, on average 10313 microseconds, which makes
  // 109,575,625 or about 109.6 seconds.
  for (; Rychlosti::Zrychlujici.interval(kroku) > TRychlost::Nejkratsi; ++kroku)
    cas += Rychlosti::Zrychlujici.interval(kroku);
  EXPECT_EQ(kroku, 10625);
  EXPECT_NEAR(static_cast<double>(cas.count()) / 1e6, 109.6, 0.1);
}

class TLevely : public TZdrojLevelu {
public:
  std::map<int, TMapa> levely;
  bool Existuje(int level) const override { return levely.count(level) > 0; }
  std::optional<TMapa> Nacti(int level) override {
    // Wrapping the map in an optional gives both branches a common type, and asking Existuje first
    // keeps at() from throwing.
    return Existuje(level) ? std::optional(levely.at(level)) : std::nullopt;
  }
};

TEST(KrokuVLevelu, CountsTheStepsTakenAndStartsAgainWithEveryLevelLaidOut) {
  TMapa cihla{};
  cihla[IndexBunky(2, 1)] = 1;
  TLevely zdroj;
  zdroj.levely = {{1, cihla}, {2, cihla}};
  TPartie partie(10, 10, 100, 20);
  partie.NovaHra();
  DodejLevely(partie, zdroj);
  EXPECT_EQ(partie.krokuVLevelu(), 0);
  partie.Rozjed();
  for (int i = 0; i < 3; ++i)
    partie.Krok();
  EXPECT_EQ(partie.krokuVLevelu(), 3);

  // The step tried while paused adds nothing, so the count goes from 3 to 4 through the losing
  // step alone.
  partie.Pozastav();
  partie.Krok();
  partie.Rozjed();
  partie.poleKUprave().PolozMicek(10, 588, 4, 4);
  partie.Krok();
  EXPECT_EQ(partie.krokuVLevelu(), 4)
      << "a pause takes no step and a lost ball keeps the level";

  // The lost ball left the game waiting, so it has to be set going again.
  partie.Rozjed();
  partie.poleKUprave().PolozMicek(60, 27, 4, -4);
  // The clearing step only reports the end of the level; the count returns to 0 when DodejLevely
  // lays out the next.
  ASSERT_TRUE(partie.Krok().ma(TDruhUdalosti::LevelDohran));
  ASSERT_TRUE(DodejLevely(partie, zdroj).ma(TDruhUdalosti::NovyLevel));
  EXPECT_EQ(partie.krokuVLevelu(), 0) << "the step that cleared level 1";
  partie.Rozjed();
  partie.Krok();
  EXPECT_EQ(partie.krokuVLevelu(), 1);

  partie.NovaHra();
  DodejLevely(partie, zdroj);
  EXPECT_EQ(partie.krokuVLevelu(), 0);
  partie.Rozjed();
  partie.Krok();
  // Lays the grid out by itself, with no level source involved.
  partie.ZkusMapu(cihla);
  EXPECT_EQ(partie.krokuVLevelu(), 0) << "a practice grid";
}

} // namespace
