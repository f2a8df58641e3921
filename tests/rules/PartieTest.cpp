// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Partie.h"
#include "rules/ZdrojLevelu.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Cihlobij;

// Levels by number; a number without a level is free, one mapped to nothing
// cannot be read.
class TLevely : public TZdrojLevelu {
public:
  std::map<int, std::optional<TMapa>> levely;
  bool Existuje(int level) const override { return levely.count(level) > 0; }
  std::optional<TMapa> Nacti(int level) override {
    return Existuje(level) ? levely.at(level) : std::nullopt;
  }
};

// One brick of the given code at (2, 1), and nothing else.
TMapa jednaCihla(int kod = 1) {
  TMapa m{};
  m[IndexBunky(2, 1)] = kod;
  return m;
}

class PartieTest : public ::testing::Test {
protected:
  TLevely zdroj;
  TPartie partie{10, 10, 100, 20};

  // A new game with its first level given, as a session begins one.
  TUdalosti nova(int odLevelu = 1) {
    partie.NovaHra(odLevelu);
    return DodejLevely(partie, zdroj);
  }
  // A step, then the levels it leaves the game waiting for.
  TUdalosti krok() {
    TUdalosti udalosti = partie.Krok();
    udalosti.pridej(DodejLevely(partie, zdroj));
    return udalosti;
  }
  // The ball one step from breaking the brick at (2, 1), moving up-right.
  TUdalosti rozbij() {
    partie.poleKUprave().PolozMicek(60, 27, 4, -4);
    return krok();
  }
  // The ball one step from falling below the loss line, far from the paddle.
  TUdalosti ztrat() {
    partie.poleKUprave().PolozMicek(10, 588, 4, 4);
    return krok();
  }
};

TEST_F(PartieTest,
       ABrokenBrickScoresAndTheLastLoadsTheNextLevelNextToItsStart) {
  zdroj.levely = {{1, jednaCihla()}, {2, jednaCihla()}};
  EXPECT_TRUE(nova().ma(TDruhUdalosti::NovyLevel));
  partie.Rozjed();
  const TUdalosti udalosti = rozbij();
  EXPECT_TRUE(udalosti.ma(TDruhUdalosti::LevelDohran));
  EXPECT_TRUE(udalosti.ma(TDruhUdalosti::NovyLevel));
  EXPECT_EQ(partie.skore(), BodyZaCihlu);
  EXPECT_EQ(partie.level(), 2);
  EXPECT_EQ(partie.stav(), TStavHry::Ceka);
  // Met the brick's bottom face: turned down at the start, one step on.
  EXPECT_EQ(partie.pole().micek(), (TObdelnik{399, 544, 10, 10}));
  EXPECT_EQ(partie.pole().dy(), 4);
}

// The rules read no level inside a step: the step that clears one only says
// so, and the game waits, halted, for whoever plays it to give the next.
TEST_F(PartieTest, AClearedLevelLeavesTheGameWaitingForTheNextBetweenSteps) {
  zdroj.levely = {{1, jednaCihla()}, {2, jednaCihla()}};
  partie.NovaHra();
  ASSERT_TRUE(partie.cekaNaLevel());
  EXPECT_EQ(partie.cekaNaLevel()->cislo, 1);
  EXPECT_FALSE(partie.cekaNaLevel()->volnoVyhrava) << "the first must be there";
  partie.Rozjed();
  EXPECT_EQ(partie.stav(), TStavHry::Ceka) << "nothing to set going yet";
  DodejLevely(partie, zdroj);
  partie.Rozjed();

  partie.poleKUprave().PolozMicek(60, 27, 4, -4);
  const TUdalosti krok = partie.Krok();
  EXPECT_TRUE(krok.ma(TDruhUdalosti::LevelDohran));
  EXPECT_FALSE(krok.ma(TDruhUdalosti::NovyLevel));
  ASSERT_TRUE(partie.cekaNaLevel());
  EXPECT_EQ(partie.cekaNaLevel()->cislo, 2);
  EXPECT_TRUE(partie.cekaNaLevel()->volnoVyhrava);
  for (void (TPartie::*prikaz)() : {&TPartie::Rozjed, &TPartie::PrepniPauzu})
    (partie.*prikaz)();
  EXPECT_EQ(partie.stav(), TStavHry::Ceka) << "halted until it is given";
  EXPECT_TRUE(partie.Krok().empty());

  EXPECT_TRUE(partie.PolozLevel(jednaCihla()).ma(TDruhUdalosti::NovyLevel));
  EXPECT_FALSE(partie.cekaNaLevel());
  EXPECT_EQ(partie.level(), 2);
}

TEST_F(PartieTest, LevelsWithNothingToBreakArePassedOverAndNoNextLevelIsAWin) {
  zdroj.levely = {{1, jednaCihla()}, {2, jednaCihla(5)}, {3, TMapa{}}};
  nova();
  partie.Rozjed();
  const TUdalosti udalosti = rozbij();
  EXPECT_TRUE(udalosti.ma(TDruhUdalosti::Vyhra));
  EXPECT_EQ(partie.stav(), TStavHry::Vyhra);
  EXPECT_EQ(partie.level(), 3);
  EXPECT_FALSE(partie.levelVeHre());
}

TEST_F(PartieTest, ALevelThatCannotBeReadEndsTheGame) {
  zdroj.levely = {{1, jednaCihla()}, {2, std::nullopt}};
  nova();
  partie.Rozjed();
  EXPECT_TRUE(rozbij().ma(TDruhUdalosti::GameOver));
  EXPECT_EQ(partie.stav(), TStavHry::Konec);

  zdroj.levely = {{1, std::nullopt}};
  EXPECT_TRUE(nova().ma(TDruhUdalosti::GameOver));
  EXPECT_TRUE(partie.pole().maPrazdnou());
}

// A pack of endless empty levels: the game calls its end as a win after a
// thousand passed over in a row, instead of loading on and on.
TEST_F(PartieTest, AThousandLevelsInARowWithNothingToBreakEndTheGameAsAWin) {
  class TPrazdneBezKonce : public TZdrojLevelu {
  public:
    int nacteno = 0;
    bool Existuje(int) const override { return true; }
    std::optional<TMapa> Nacti(int) override {
      ++nacteno;
      return TMapa{};
    }
  } prazdne;
  TPartie hra{10, 10, 100, 20};
  hra.NovaHra();
  EXPECT_TRUE(DodejLevely(hra, prazdne).ma(TDruhUdalosti::Vyhra));
  EXPECT_EQ(hra.stav(), TStavHry::Vyhra);
  EXPECT_EQ(prazdne.nacteno, 1001) << "level 1, then a thousand passed over";
}

TEST_F(PartieTest, EndingTheGameIsAGameOverOnlyWhileALevelIsInPlay) {
  zdroj.levely = {{1, jednaCihla()}};
  EXPECT_TRUE(partie.KonecHry().empty()) << "no game yet";
  nova();
  EXPECT_TRUE(partie.KonecHry().ma(TDruhUdalosti::GameOver));
  EXPECT_EQ(partie.stav(), TStavHry::Konec);
  EXPECT_TRUE(partie.KonecHry().empty()) << "already over";
}

TEST_F(PartieTest, ALostBallCostsALifeAndTheLastOneEndsTheGame) {
  zdroj.levely = {{1, jednaCihla()}};
  nova();
  for (int zivoty = ZivotyNaZacatku - 1; zivoty >= 0; --zivoty) {
    partie.Rozjed();
    const TUdalosti udalosti = ztrat();
    EXPECT_TRUE(udalosti.ma(TDruhUdalosti::MicekZtracen));
    EXPECT_EQ(partie.zivoty(), zivoty);
    EXPECT_EQ(partie.stav(), TStavHry::Ceka);
    EXPECT_EQ(partie.pole().micek(), (TObdelnik{399, 536, 10, 10}))
        << "halted next to its start";
  }
  partie.Rozjed();
  const TUdalosti udalosti = ztrat();
  EXPECT_TRUE(udalosti.ma(TDruhUdalosti::GameOver));
  EXPECT_EQ(partie.stav(), TStavHry::Konec);
  EXPECT_EQ(partie.pole().micek().y, 592) << "the last ball falls on";
}

TEST_F(PartieTest, ClearingAPracticeGridIsAWinThatEntersNoTable) {
  partie.ZkusMapu(jednaCihla());
  EXPECT_FALSE(partie.doTabulky());
  partie.Rozjed();
  EXPECT_TRUE(rozbij().ma(TDruhUdalosti::Vyhra));
  EXPECT_EQ(partie.stav(), TStavHry::Vyhra);
}

TEST_F(PartieTest,
       CommandsMoveBetweenStatesOnlyWhereTheyMayAndStepsNeedARunningBall) {
  zdroj.levely = {{1, jednaCihla()}};
  struct TPripad {
    const char *co;
    void (TPartie::*prikaz)();
    TStavHry pred;
    TStavHry po;
  };
  using S = TStavHry;
  const TPripad pripady[] = {
      {"pause while running", &TPartie::Pozastav, S::Bezi, S::Pozastavena},
      {"pause while waiting", &TPartie::Pozastav, S::Ceka, S::Ceka},
      {"toggle while running", &TPartie::PrepniPauzu, S::Bezi, S::Pozastavena},
      {"toggle while paused", &TPartie::PrepniPauzu, S::Pozastavena, S::Bezi},
      {"toggle while waiting", &TPartie::PrepniPauzu, S::Ceka, S::Bezi},
      {"toggle before a game", &TPartie::PrepniPauzu, S::ZadnaHra, S::ZadnaHra},
      {"leave a running game", &TPartie::Prerus, S::Bezi, S::Konec},
      {"leave before a game", &TPartie::Prerus, S::ZadnaHra, S::ZadnaHra},
  };
  for (const TPripad &p : pripady) {
    TPartie hra(10, 10, 100, 20);
    if (p.pred != S::ZadnaHra) {
      hra.NovaHra();
      DodejLevely(hra, zdroj);
    }
    if (p.pred == S::Bezi || p.pred == S::Pozastavena)
      hra.Rozjed();
    if (p.pred == S::Pozastavena)
      hra.Pozastav();
    ASSERT_EQ(hra.stav(), p.pred) << p.co;
    (hra.*p.prikaz)();
    EXPECT_EQ(hra.stav(), p.po) << p.co;
    const TObdelnik pred = hra.pole().micek();
    hra.Krok();
    EXPECT_EQ(hra.pole().micek() != pred, hra.stav() == S::Bezi) << p.co;
  }
}

TEST_F(PartieTest, HeldArrowsMoveThePaddleBeforeEachStepOnlyWhileRunning) {
  zdroj.levely = {{1, jednaCihla()}};
  nova();
  partie.DrzKlavesu(-1, true);
  partie.Krok();
  EXPECT_EQ(partie.pole().plosina().x, 350);
  partie.Rozjed();
  partie.Krok();
  EXPECT_EQ(partie.pole().plosina().x, 350 - PosunKlavesou);
  partie.DrzKlavesu(1, true);
  partie.Krok();
  EXPECT_EQ(partie.pole().plosina().x, 350 - PosunKlavesou)
      << "both arrows cancel out";
}

// "Plynulé": the paddle centres on the pointer wherever it is over the field,
// over the ball, the paddle and the top-left cell too, as far as the walls
// let it; and the step records the edge it was taken with.
TEST_F(PartieTest, SmoothControlCentresThePaddleOnThePointerInsideTheWalls) {
  struct TPripad {
    int sirka; // the paddle's
    int x;
    int levyOkraj;
  };
  for (const TPripad &p :
       {TPripad{100, 0, 1}, TPripad{100, 50, 1}, TPripad{100, 51, 1},
        TPripad{100, 52, 2}, TPripad{100, 400, 350}, TPripad{100, 748, 698},
        TPripad{100, 749, 699}, TPripad{100, 750, 699}, TPripad{100, 799, 699},
        TPripad{5, 0, 1}, TPripad{5, 3, 1}, TPripad{5, 400, 398},
        TPripad{5, 796, 794}, TPripad{5, 799, 794}, TPripad{790, 0, 1},
        TPripad{790, 799, 9}}) {
    SCOPED_TRACE(::testing::Message()
                 << "width " << p.sirka << ", pointer at " << p.x);
    zdroj.levely = {{1, jednaCihla()}};
    TPartie hra(10, 10, p.sirka, 20);
    hra.NovaHra();
    DodejLevely(hra, zdroj);
    hra.Rozjed();
    hra.PohybMysiPlynule(p.x);
    EXPECT_EQ(hra.pole().plosina().x, p.levyOkraj);
    hra.Krok();
    EXPECT_EQ(hra.plosinaKroku(), p.levyOkraj);
  }

  zdroj.levely = {{1, jednaCihla()}};
  nova();
  partie.PohybMysiPlynule(100);
  EXPECT_EQ(partie.pole().plosina().x, 350) << "a waiting ball: no move";
  partie.Rozjed();
  const TObdelnik micek = partie.pole().micek();
  partie.PohybMysiPlynule(micek.x + 1);
  EXPECT_EQ(partie.pole().plosina().x, micek.x + 1 - 50) << "over the ball";
  partie.PohybMysiPlynule(10);
  EXPECT_EQ(partie.pole().plosina().x, 1) << "in the top-left cell";
  partie.Pozastav();
  partie.PohybMysiPlynule(400);
  EXPECT_EQ(partie.pole().plosina().x, 1) << "a paused ball: no move";
}

// The ball's height limit is what makes every ball losable: whatever its
// height, its vertical speed and where its steps fall against the floor, a
// ball that misses the paddle is lost, never bounced back by the floor.
TEST(ZtrataMicku, EveryBallTheRulesAcceptIsLostWhenItMissesThePaddle) {
  TLevely zdroj;
  zdroj.levely = {{1, jednaCihla()}};
  for (int vyska = 1; vyska <= NejvyssiKulicka; ++vyska) {
    TPartie partie(10, vyska, 100, 20);
    for (int dy = 1; dy <= NejvetsiKrokSvisle; ++dy)
      for (int faze = 0; faze < dy; ++faze) {
        partie.NovaHra();
        DodejLevely(partie, zdroj);
        partie.Rozjed();
        partie.PohybMysi(1, 590); // paddle 1 to 101: far left of the ball
        ASSERT_EQ(partie.pole().plosina().x, 1);
        partie.poleKUprave().PolozMicek(600, 500 + faze, 4, dy);
        int kroku = 0;
        while (partie.zivoty() == ZivotyNaZacatku && partie.pole().dy() > 0 &&
               kroku < 200) {
          partie.Krok();
          ++kroku;
        }
        EXPECT_EQ(partie.zivoty(), ZivotyNaZacatku - 1)
            << "height " << vyska << ", DY " << dy << ", from top "
            << 500 + faze << ": "
            << (partie.pole().dy() < 0 ? "bounced" : "still falling")
            << " after " << kroku << " steps";
      }
  }
}

} // namespace
