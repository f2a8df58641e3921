// SPDX-License-Identifier: GPL-3.0-or-later
// "Zrychlující": the interval by the steps taken on a level, and the count
// of those steps starting afresh with every level laid out.
#include "rules/Zrychleni.h"
#include "rules/Partie.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Cihlobij;

// Checks an interval in whole milliseconds and the step count that drives it. Zrychleni::Interval
// depends on the count alone, while TPartie keeps the count and is given its level source when
// constructed. No separate call hands over levels here: NovaHra and the clearing step lay them out
// themselves.
TEST(Zrychleni, TheIntervalFallsAMillisecondEveryTwoThousandStepsToFive) {
  struct TPripad {
    long kroku;
    int ms;
  };
  // The interval is 10 less the whole thousands-pairs of steps, held at 5: 1999 steps give 10,
  // 2000 give 9, and 7999 hold three full pairs and give 7.
  for (const TPripad &p :
       {TPripad{0, 10}, TPripad{1, 10}, TPripad{1999, 10}, TPripad{2000, 9},
        TPripad{5000, 8}, TPripad{7999, 7}, TPripad{8000, 6}, TPripad{9999, 6},
        TPripad{10000, 5}, TPripad{10001, 5}, TPripad{1'000'000'000, 5}}) {
    EXPECT_EQ(Zrychleni::Interval(p.kroku), p.ms) << p.kroku << " steps";
  }
}

class TLevely : public TZdrojLevelu {
public:
  std::map<int, TMapa> levely;
  bool Existuje(int level) const override { return levely.count(level) > 0; }
  std::optional<TMapa> Nacti(int level) override {
    return Existuje(level) ? std::optional(levely.at(level)) : std::nullopt;
  }
};

TEST(KrokuVLevelu, CountsTheStepsTakenAndStartsAgainWithEveryLevelLaidOut) {
  TMapa cihla{};
  cihla[IndexBunky(2, 1)] = 1;
  TLevely zdroj;
  // The second level is there so that clearing the first leads to a new layout and not to a win.
  zdroj.levely = {{1, cihla}, {2, cihla}};
  TPartie partie(zdroj, 10, 10, 100, 20);
  partie.NovaHra();
  EXPECT_EQ(partie.krokuVLevelu(), 0);
  partie.Rozjed();
  for (int i = 0; i < 3; ++i)
    partie.Krok();
  EXPECT_EQ(partie.krokuVLevelu(), 3);

  partie.Pozastav();
  partie.Krok();
  partie.Rozjed();
  partie.poleKUprave().PolozMicek(10, 588, 4, 4);
  partie.Krok();
  EXPECT_EQ(partie.krokuVLevelu(), 4)
      << "a pause takes no step and a lost ball keeps the level";

  partie.Rozjed();
  partie.poleKUprave().PolozMicek(60, 27, 4, -4);
  // One step both clears level 1 and lays out level 2, so the count is 0 right after it, not 1.
  ASSERT_TRUE(partie.Krok().ma(TDruhUdalosti::NovyLevel));
  EXPECT_EQ(partie.krokuVLevelu(), 0) << "the step that cleared level 1";
  partie.Rozjed();
  partie.Krok();
  EXPECT_EQ(partie.krokuVLevelu(), 1);

  partie.NovaHra();
  EXPECT_EQ(partie.krokuVLevelu(), 0);
  partie.Rozjed();
  partie.Krok();
  partie.ZkusMapu(cihla);
  EXPECT_EQ(partie.krokuVLevelu(), 0) << "a practice grid";
}

} // namespace
