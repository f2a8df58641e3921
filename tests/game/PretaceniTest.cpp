// SPDX-License-Identifier: GPL-3.0-or-later
// A watched record wound on to its end: however long the record, a command
// or a tick takes at most TPrehravac::KrokuNajednou steps of it, the rest
// coming a lot per tick; only its last step's events are told, once it is
// there.

#include "HraFixture.h"

#include "game/Prehravac.h"

#include "tests/autopilot/DlouhyZaznam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace std::chrono_literals;

class Pretaceni : public HraFixture {
protected:
  void SetUp() override {
    novaHraS(Mapa({"1"}));
    prehravac.emplace(okno, hra->obrazky());
    prehravac->setHodiny([this] { return ted; });
    const TVysledek<void> hraje = prehravac->Prehraj(dlouha);
    ASSERT_TRUE(hraje) << hraje.chyba().text.toStdString();
    ASSERT_TRUE(prehravac->bezi());
    okno.vsechnyUdalosti.clear();
  }

  // Time passes, then the viewer's timer ticks; the steps that tick took.
  long tik(std::chrono::microseconds za) {
    ted += za;
    return prehravac->Tik();
  }

  // Ticks until the record is there; the steps each tick took.
  std::vector<long> dotikej() {
    std::vector<long> kusy;
    while (prehravac->pretaci() && kusy.size() < 100) {
      const long predtim = prehravac->krok();
      tik(0us);
      kusy.push_back(prehravac->krok() - predtim);
    }
    return kusy;
  }

  long pocet(TDruhUdalosti druh) const {
    return std::count_if(okno.vsechnyUdalosti.begin(),
                         okno.vsechnyUdalosti.end(),
                         [druh](const TUdalost &u) { return u.druh == druh; });
  }

  // Three lots and some, lost at the end.
  const TZaznam dlouha = DlouhyZaznam(3 * TPrehravac::KrokuNajednou + 12'345,
                                      {10, 10}, {100, 20}, true);
  std::optional<TPrehravac> prehravac;
};

TEST_F(Pretaceni, ToTheEndGoesALotATickWhetherGoingOnOrHalted) {
  for (const bool bezelo : {true, false}) {
    SCOPED_TRACE(bezelo ? "going on" : "halted");
    ASSERT_TRUE(prehravac->Prehraj(dlouha));
    prehravac->PrehravejDal(bezelo);
    okno.vsechnyUdalosti.clear();

    prehravac->NaKonec();

    EXPECT_EQ(prehravac->krok(), TPrehravac::KrokuNajednou);
    EXPECT_TRUE(prehravac->pretaci());
    EXPECT_TRUE(prehravac->casovac().isActive())
        << "the next lot comes with the timer";
    EXPECT_EQ(prehravac->stav(), TPrehravani::Bezi);
    const std::vector<long> kusy = dotikej();
    ASSERT_GE(kusy.size(), 3u);
    for (const long kus : kusy)
      EXPECT_LE(kus, TPrehravac::KrokuNajednou);
    EXPECT_EQ(prehravac->krok(), prehravac->kroku());
    EXPECT_EQ(prehravac->kroku(), dlouha.pocetKroku());
    EXPECT_FALSE(prehravac->pretaci());
    EXPECT_EQ(prehravac->stav(), TPrehravani::Dohrano);
    EXPECT_FALSE(prehravac->casovac().isActive());
    EXPECT_EQ(prehravac->partie().stav(), TStavHry::Konec);
    EXPECT_EQ(pocet(TDruhUdalosti::GameOver), 1);
    EXPECT_EQ(pocet(TDruhUdalosti::CihlaRozbita), 0)
        << "the bricks broken on the way are not told";
  }
}

// Halted on the way, it stays where it got to; set going, it goes on at the
// speed of play.
TEST_F(Pretaceni, HaltedOnTheWayItStaysAndGoesOnAtThePaceOfPlay) {
  prehravac->NaKonec();
  tik(0us);
  const long kde = prehravac->krok();
  ASSERT_EQ(kde, 2 * TPrehravac::KrokuNajednou);

  prehravac->PrehravejDal(false);

  EXPECT_FALSE(prehravac->pretaci());
  EXPECT_EQ(prehravac->stav(), TPrehravani::Stoji);
  EXPECT_EQ(tik(1s), 0);
  EXPECT_EQ(prehravac->krok(), kde);
  prehravac->PrehravejDal(true);
  EXPECT_EQ(tik(3 * hra->IntervalKroku()), 3);
  EXPECT_EQ(prehravac->krok(), kde + 3);
}

// Left on the way, the record is gone and the ticks do nothing more.
TEST_F(Pretaceni, LeftOnTheWayNothingMoreIsWound) {
  prehravac->NaKonec();
  prehravac->Ukonci();
  EXPECT_FALSE(prehravac->pretaci());
  EXPECT_FALSE(prehravac->prehrava());
  EXPECT_FALSE(prehravac->casovac().isActive());
  EXPECT_EQ(tik(1s), 0);
}

} // namespace
