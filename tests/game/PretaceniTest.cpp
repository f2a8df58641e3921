// SPDX-License-Identifier: GPL-3.0-or-later
// A watched record wound on to its end: however long the record, a command
// or a tick takes at most THra::KrokuNajednou steps of it, the rest coming a
// lot per tick; only its last step's events are told, once it is there.

#include "HraFixture.h"

#include "tests/autopilot/DlouhyZaznam.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

class Pretaceni : public HraFixture {
protected:
  void SetUp() override {
    novaHraS(Mapa({"1"}));
    QString chyba;
    ASSERT_TRUE(hra->Prehraj(dlouha, chyba)) << chyba.toStdString();
    ASSERT_TRUE(hra->prehravaniBezi());
    okno.vsechnyUdalosti.clear();
  }

  // Ticks until the record is there; the steps each tick took.
  std::vector<long> dotikej() {
    std::vector<long> kusy;
    while (hra->pretaci() && kusy.size() < 100) {
      const long predtim = hra->krokPrehravani();
      tik(0us);
      kusy.push_back(hra->krokPrehravani() - predtim);
    }
    return kusy;
  }

  long pocet(TDruhUdalosti druh) const {
    return std::count_if(okno.vsechnyUdalosti.begin(),
                         okno.vsechnyUdalosti.end(),
                         [druh](const TUdalost &u) { return u.druh == druh; });
  }

  // Three lots and some, lost at the end.
  const TZaznam dlouha =
      DlouhyZaznam(3 * THra::KrokuNajednou + 12'345, {10, 10}, {100, 20}, true);
};

TEST_F(Pretaceni, ToTheEndGoesALotATickWhetherGoingOnOrHalted) {
  for (const bool bezelo : {true, false}) {
    SCOPED_TRACE(bezelo ? "going on" : "halted");
    QString chyba;
    ASSERT_TRUE(hra->Prehraj(dlouha, chyba));
    hra->PrehravejDal(bezelo);
    okno.vsechnyUdalosti.clear();

    hra->PrehrajNaKonec();

    EXPECT_EQ(hra->krokPrehravani(), THra::KrokuNajednou);
    EXPECT_TRUE(hra->pretaci());
    EXPECT_TRUE(hra->casovacBezi()) << "the next lot comes with the timer";
    EXPECT_EQ(hra->prehravani(), TPrehravani::Bezi);
    const std::vector<long> kusy = dotikej();
    ASSERT_GE(kusy.size(), 3u);
    for (const long kus : kusy)
      EXPECT_LE(kus, THra::KrokuNajednou);
    EXPECT_EQ(hra->krokPrehravani(), hra->krokuPrehravani());
    EXPECT_EQ(hra->krokuPrehravani(), dlouha.pocetKroku());
    EXPECT_FALSE(hra->pretaci());
    EXPECT_EQ(hra->prehravani(), TPrehravani::Dohrano);
    EXPECT_FALSE(hra->casovacBezi());
    EXPECT_EQ(hra->partie().stav(), TStavHry::Konec);
    EXPECT_EQ(pocet(TDruhUdalosti::GameOver), 1);
    EXPECT_EQ(pocet(TDruhUdalosti::CihlaRozbita), 0)
        << "the bricks broken on the way are not told";
  }
}

// Halted on the way, it stays where it got to; set going, it goes on at the
// speed of play.
TEST_F(Pretaceni, HaltedOnTheWayItStaysAndGoesOnAtThePaceOfPlay) {
  hra->PrehrajNaKonec();
  tik(0us);
  const long kde = hra->krokPrehravani();
  ASSERT_EQ(kde, 2 * THra::KrokuNajednou);

  hra->PrehravejDal(false);

  EXPECT_FALSE(hra->pretaci());
  EXPECT_EQ(hra->prehravani(), TPrehravani::Stoji);
  EXPECT_EQ(tik(1s), 0);
  EXPECT_EQ(hra->krokPrehravani(), kde);
  hra->PrehravejDal(true);
  EXPECT_EQ(tik(3 * hra->IntervalKroku()), 3);
  EXPECT_EQ(hra->krokPrehravani(), kde + 3);
}

// Left on the way, the record is gone and the ticks play the game again.
TEST_F(Pretaceni, LeftOnTheWayNothingMoreIsWound) {
  hra->PrehrajNaKonec();
  hra->UkonciPrehravani();
  EXPECT_FALSE(hra->pretaci());
  EXPECT_FALSE(hra->prehrava());
  EXPECT_FALSE(hra->casovacBezi());
  EXPECT_EQ(tik(1s), 0);
}

} // namespace
