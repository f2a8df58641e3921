// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include "Omezene.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using T = TTlacitko;

// The commands a table row can give. proved() turns each into one call on the game, so a new
// command needs a case there as well as rows in the table.
enum class Udalost { NovaHra, Rozjed, Pozastav, PrepniPauzu };

// One row: the state to start from, the command given, then what the game and the window must show
// afterwards. Rows are filled by position and most fields are bools, so a new field in the middle
// shifts the meaning of the values after it.
struct Prechod {
  const char *nazev;
  TStavHry z;
  Udalost udalost;
  TStavHry po;
  // 0 as long as no game was started. After that it is 1 in every row, since priprav() writes just
  // the one level and no row clears it.
  int level;
  // Compared twice, with the game's own state and with the timer, which must agree.
  bool bezi;
  bool gameOver;
  bool start, pauza, pokracuj; // enabled
  T fokus;
};

class PrechodyHry : public HraFixture,
                    public ::testing::WithParamInterface<Prechod> {
protected:
  // Walks the game along one chain of commands and returns as soon as the wanted state is reached:
  // no game, halted, running, then either paused or over. A state outside that chain ends up in
  // the game over branch, where the test's ASSERT on the starting state catches it.
  void priprav(TStavHry stav) {
    data.zapisLevel(1, Mapa({"1111", "..4."}));
    vytvorHru();
    if (stav == TStavHry::ZadnaHra)
      return;
    hra->NovaHra();
    if (stav == TStavHry::Ceka)
      return;
    hra->Rozjed();
    if (stav == TStavHry::Bezi)
      return;
    if (stav == TStavHry::Pozastavena)
      return hra->Pozastav();
    // One ball more than there are lives: the count goes 3, 2, 1, 0 and the game ends only when it
    // drops to -1, so the loop runs with micek from 0 to 3.
    for (int micek = 0; micek <= Cihlobij::ZivotyNaZacatku; ++micek)
      ztratMicek();
  }

  // Without a default branch the compiler can warn about an enumerator that has no case.
  void proved(Udalost udalost) {
    switch (udalost) {
    case Udalost::NovaHra:
      return hra->NovaHra();
    case Udalost::Rozjed:
      return hra->Rozjed();
    case Udalost::Pozastav:
      return hra->Pozastav();
    case Udalost::PrepniPauzu:
      return hra->PrepniPauzu();
    }
  }
};

TEST_P(PrechodyHry, LeadToTheStateAndButtonsOfTheTable) {
  const Prechod &p = GetParam();
  priprav(p.z);
  // Checks the preparation itself, so that a row cannot pass or fail from a state other than the
  // one it names.
  ASSERT_EQ(partie().stav(), p.z);

  proved(p.udalost);

  EXPECT_EQ(partie().stav(), p.po);
  EXPECT_EQ(partie().level(), p.level);
  EXPECT_EQ(partie().bezi(), p.bezi);
  EXPECT_EQ(bezi(), p.bezi) << "the timer runs exactly while the ball does";
  EXPECT_EQ(okno.gameOver, p.gameOver);
  EXPECT_EQ(okno.povoleno(T::Start), p.start);
  EXPECT_EQ(okno.povoleno(T::Pauza), p.pauza);
  EXPECT_EQ(okno.povoleno(T::Pokracuj), p.pokracuj);
  EXPECT_EQ(okno.fokus, p.fokus);
  // None of the commands may open a box here, not even in the rows that start from a lost game.
  EXPECT_TRUE(okno.zpravy.isEmpty());
  EXPECT_TRUE(okno.chyby.isEmpty());
}

// The buttons follow the state the command leads to: a ball in play offers
// "Pauza", a ball at rest "Pokracuj", an ended game "Start"; before the first
// game "Start", and "Pokracuj", which starts one and sets the ball going.
// (They used to be left to the window's handlers after Rozjed and Pozastav,
// and before the first game the window had all three enabled.)
INSTANTIATE_TEST_SUITE_P(
    Tabulka, PrechodyHry,
    ::testing::Values(
        Prechod{"NoGameNew", TStavHry::ZadnaHra, Udalost::NovaHra,
                TStavHry::Ceka, 1, false, false, false, false, true,
                T::Pokracuj},
        Prechod{"NoGameResumeStartsAndRuns", TStavHry::ZadnaHra,
                Udalost::Rozjed, TStavHry::Bezi, 1, true, false, false, true,
                false, T::Pauza},
        Prechod{"NoGamePause", TStavHry::ZadnaHra, Udalost::Pozastav,
                TStavHry::ZadnaHra, 0, false, false, true, false, true,
                T::Start},
        Prechod{"NoGameMenuPauseDoesNothing", TStavHry::ZadnaHra,
                Udalost::PrepniPauzu, TStavHry::ZadnaHra, 0, false, false, true,
                false, true, T::Start},
        Prechod{"HaltedResume", TStavHry::Ceka, Udalost::Rozjed, TStavHry::Bezi,
                1, true, false, false, true, false, T::Pauza},
        Prechod{"HaltedMenuPauseRuns", TStavHry::Ceka, Udalost::PrepniPauzu,
                TStavHry::Bezi, 1, true, false, false, true, false, T::Pauza},
        Prechod{"HaltedPause", TStavHry::Ceka, Udalost::Pozastav,
                TStavHry::Ceka, 1, false, false, false, false, true,
                T::Pokracuj},
        Prechod{"HaltedNew", TStavHry::Ceka, Udalost::NovaHra, TStavHry::Ceka,
                1, false, false, false, false, true, T::Pokracuj},
        Prechod{"RunningPause", TStavHry::Bezi, Udalost::Pozastav,
                TStavHry::Pozastavena, 1, false, false, false, false, true,
                T::Pokracuj},
        Prechod{"RunningMenuPauseHalts", TStavHry::Bezi, Udalost::PrepniPauzu,
                TStavHry::Pozastavena, 1, false, false, false, false, true,
                T::Pokracuj},
        Prechod{"RunningResume", TStavHry::Bezi, Udalost::Rozjed,
                TStavHry::Bezi, 1, true, false, false, true, false, T::Pauza},
        Prechod{"RunningNew", TStavHry::Bezi, Udalost::NovaHra, TStavHry::Ceka,
                1, false, false, false, false, true, T::Pokracuj},
        Prechod{"GameOverNew", TStavHry::Konec, Udalost::NovaHra,
                TStavHry::Ceka, 1, false, false, false, false, true,
                T::Pokracuj},
        Prechod{"GameOverMenuPauseDoesNothing", TStavHry::Konec,
                Udalost::PrepniPauzu, TStavHry::Konec, 1, false, true, true,
                false, false, T::Start},
        Prechod{"PausedResume", TStavHry::Pozastavena, Udalost::Rozjed,
                TStavHry::Bezi, 1, true, false, false, true, false, T::Pauza},
        Prechod{"PausedMenuPauseRuns", TStavHry::Pozastavena,
                Udalost::PrepniPauzu, TStavHry::Bezi, 1, true, false, false,
                true, false, T::Pauza}),
    [](const auto &info) { return std::string(info.param.nazev); });

class StavHry : public HraFixture {};

// Creating the game tells the window nothing, so its labels can be checked only after a first
// command. Pozastav serves for that: with no game it changes no state but makes the window show
// what there is.
TEST_F(StavHry, StartsWithNoGameThreeLivesAndNothingOnTheField) {
  data.zapisLevel(1, Mapa({"1"}));
  vytvorHru();
  EXPECT_EQ(okno.zmen, 0) << "nothing to show before a command";
  EXPECT_EQ(partie().stav(), TStavHry::ZadnaHra);
  EXPECT_EQ(partie().level(), 0);
  EXPECT_EQ(partie().zivoty(), 3);
  EXPECT_FALSE(bezi());
  EXPECT_EQ(hra->IntervalKroku(), TRychlost::Normalni) << "the normal speed";

  hra->Pozastav();

  EXPECT_EQ(okno.hodnota(THodnota::Zivoty), "3");
  EXPECT_EQ(okno.hodnota(THodnota::Level), "") << "no level 0";
  EXPECT_EQ(okno.hodnota(THodnota::Skore), "");
  EXPECT_FALSE(okno.micekAPlosina) << "ball and paddle hidden before a game";
  EXPECT_FALSE(bezi());
}

// Puts everything a new game must reset away from its starting value first: level 2, 20 points,
// one life left, the paddle and the ball moved and the ball running. A value left over from the
// old game then shows up in the checks.
TEST_F(StavHry, NewGameDuringPlayStartsOverAtLevelOne) {
  // The second row matters: level 1 has nothing in column 1, row 2, so a brick still found there
  // after the restart can only come from this level.
  data.zapisLevel(2, Mapa({"2", "2"}));
  novaHraS(Mapa({"1"}));
  dohrajLevel();
  ztratMicek();
  ztratMicek();
  hra->Rozjed();
  ASSERT_EQ(partie().level(), 2);
  ASSERT_EQ(partie().skore(), 20);
  ASSERT_EQ(partie().zivoty(), 1);
  // Moves the paddle off its starting x of 350; the next line does the same for the ball, given as
  // x, y and its movement sideways and down.
  hra->PohybMysi(100, 590);
  kulicka(10, 10, 4, -4);

  hra->NovaHra();

  EXPECT_EQ(partie().level(), 1);
  EXPECT_EQ(partie().skore(), 0);
  EXPECT_EQ(partie().zivoty(), 3);
  EXPECT_EQ(okno.hodnota(THodnota::Level), "1");
  EXPECT_EQ(okno.hodnota(THodnota::Skore), "0");
  EXPECT_EQ(okno.hodnota(THodnota::Zivoty), "3");
  // The starting place exactly, with no step made yet, because a new game waits for the ball to be
  // set going.
  EXPECT_EQ(pole().micek().x, 395);
  EXPECT_EQ(pole().micek().y, 540);
  EXPECT_EQ(pole().plosina().x, 350);
  EXPECT_EQ(pole().bunka(1, 1).kod, 1);
  EXPECT_EQ(pole().bunka(1, 2).kod, 0)
      << "the previous level's bricks are gone";
  EXPECT_EQ(pole().zbyvaCihel(), 1);
}

// Each ball is lost by a step of play, which leaves it one step on from its
// start.
TEST_F(StavHry, LivesCountDownToZeroAndTheFourthLostBallEndsTheGame) {
  // The single brick is never hit, so only the lost balls can change the state.
  novaHraS(Mapa({"1"}));
  // Zero lives is still a game: the last ball is yet to be played, so "Pokracuj" stays enabled and
  // the game over sign stays off.
  for (const char *zbyva : {"2", "1", "0"}) {
    ztratMicek();
    EXPECT_EQ(okno.hodnota(THodnota::Zivoty), zbyva);
    EXPECT_FALSE(partie().bezi());
    EXPECT_FALSE(bezi());
    EXPECT_FALSE(okno.gameOver);
    EXPECT_FALSE(okno.povoleno(T::Pauza));
    EXPECT_TRUE(okno.povoleno(T::Pokracuj));
    EXPECT_EQ(okno.fokus, T::Pokracuj);
    // The lost ball is put back at 395, 540 and the step then moves it by 4, -4, which gives 399,
    // 536.
    EXPECT_EQ(pole().micek().x, 399);
    EXPECT_EQ(pole().micek().y, 536);
  }
  EXPECT_EQ(okno.dohranych, 0);
  hra->Rozjed();
  // Takes the paddle to the far left, out of reach of a ball falling at x 300. The last ball is
  // played by hand instead of through ztratMicek() so that its final position is known.
  hra->PohybMysi(20, 590);
  kulicka(300, 587, 4, 4);

  ASSERT_EQ(krok(), 1);

  // The game counts down to -1, which is how it tells the end from the last ball, while the label
  // stops at 0.
  EXPECT_EQ(partie().zivoty(), -1);
  EXPECT_EQ(okno.hodnota(THodnota::Zivoty), "0");
  EXPECT_TRUE(okno.gameOver);
  EXPECT_EQ(okno.dohranych, 1);
  EXPECT_FALSE(bezi());
  EXPECT_TRUE(okno.povoleno(T::Start));
  EXPECT_FALSE(okno.povoleno(T::Pauza));
  EXPECT_FALSE(okno.povoleno(T::Pokracuj));
  EXPECT_EQ(okno.fokus, T::Start);
  // 300 + 4 sideways and 587 + 4 down: unlike the earlier lost balls, the last one is not returned
  // to its start.
  EXPECT_EQ(pole().micek().x, 304)
      << "game over leaves the ball where its last step took it";
  EXPECT_EQ(pole().micek().y, 591);
  EXPECT_EQ(pole().plosina().x, 20) << "and the paddle where it was";
  EXPECT_TRUE(pole().bunka(1, 1).pevna());
}

TEST_F(StavHry, LoadLaysOutEveryCellAndCountsOnlyBreakableBricks) {
  novaHraS(Mapa({"12345", ".....", "....4"}));

  // Codes 1, 2, 3 and 4 in the first row and another 4 in the third make five; the 5 in the first
  // row is left out.
  EXPECT_EQ(pole().zbyvaCihel(), 5)
      << "codes 1 to 4 count, code 5 never leaves";
  // Hits needed by codes 1 to 5 in that order. Code 4 takes four, and code 5 has 0 because it is
  // never broken, so 0 hits alone does not mean an empty cell; pevna() tells them apart.
  const int zasahy[] = {1, 1, 1, 4, 0};
  // The first row of the map is "12345", so c is at once the column and the code expected in it.
  for (int c = 1; c <= 5; ++c) {
    const TBunka &cihla = pole().bunka(c, 1);
    EXPECT_EQ(cihla.kod, c);
    EXPECT_EQ(cihla.zasahy, zasahy[c - 1]);
    EXPECT_TRUE(cihla.pevna());
    EXPECT_FALSE(hra->obrazky().cihla(c).isNull());
  }
  // Column 7, row 9 lies beyond the rows written in the map, and such cells are empty too.
  const TBunka &prazdna = pole().bunka(7, 9);
  EXPECT_EQ(prazdna.kod, 0);
  EXPECT_FALSE(prazdna.pevna());
  EXPECT_TRUE(pole().maPrazdnou());
  EXPECT_EQ(hra->souborLevelu(), data.cesta("maps/level_1.map"));
}

// A level that cannot be played ends the game safely, whatever is wrong.
struct ChybnyLevel {
  const char *nazev;
  // Runs after both levels were written soundly and before the game is created, and spoils
  // whatever the case is about.
  std::function<void(TDataHry &)> pokaz;
  bool zprava; // the plain message rather than the error box
  // A piece the message must contain, not the whole of it.
  const char *text;
};

class ChybaNacteni : public HraFixture,
                     public ::testing::WithParamInterface<ChybnyLevel> {};

TEST_P(ChybaNacteni, EndsTheGameWithEmptyBricksAndSaysWhy) {
  const ChybnyLevel &p = GetParam();
  // Level 1 uses codes 1 to 3 and level 2 codes 4 and 5. Spoiling picture 4 or 5 therefore leaves
  // level 1 playable and the fault comes to light only on the way to level 2.
  data.zapisLevel(1, Mapa({"1", ".2", "..3"}));
  data.zapisLevel(2, Mapa({"4", ".5"}));
  p.pokaz(data);
  vytvorHru();
  hra->NovaHra();
  hra->Rozjed();
  // Starts as true so that the check below also fails when no box was opened and the callback
  // never ran.
  bool casovacPriBoxu = true;
  okno.priBoxu = [&] { casovacPriBoxu = bezi(); };

  dohrajLevel();

  const QStringList &hlaseni = p.zprava ? okno.zpravy : okno.chyby;
  // One message in total and one in the expected list: together they also rule out a message in
  // the other list.
  ASSERT_EQ(okno.zpravy.size() + okno.chyby.size(), 1);
  ASSERT_EQ(hlaseni.size(), 1);
  EXPECT_TRUE(hlaseni[0].contains(QString::fromUtf8(p.text)))
      << hlaseni[0].toStdString();
  EXPECT_FALSE(casovacPriBoxu) << "no ball step while the box is open";
  EXPECT_FALSE(bezi());
  EXPECT_FALSE(partie().bezi());
  EXPECT_FALSE(partie().levelVeHre());
  EXPECT_EQ(pole().zbyvaCihel(), 0);
  EXPECT_EQ(okno.hodnota(THodnota::Level), "2");
  EXPECT_TRUE(okno.gameOver);
  EXPECT_TRUE(okno.povoleno(T::Start));
  EXPECT_FALSE(okno.povoleno(T::Pauza));
  EXPECT_FALSE(okno.povoleno(T::Pokracuj));
  EXPECT_EQ(okno.fokus, T::Start);
  EXPECT_EQ(okno.dohranych, 1)
      << "the score played for before a broken level may enter the table";
  // Covers the whole grid, since a level refused halfway could have filled cells anywhere. ASSERT
  // stops at the first brick found instead of reporting each one.
  for (int s = 1; s <= Cihlobij::Sloupcu; ++s)
    for (int r = 1; r <= Cihlobij::Radku; ++r)
      ASSERT_EQ(pole().bunka(s, r).kod, 0)
          << "no brick of a half-read level is left behind: " << s << ", " << r;

  // Nothing can set the ended game going; a new game plays again.
  const TObdelnik kde = pole().micek();
  hra->PrepniPauzu();
  hra->Rozjed();
  // krok() returns how many steps were made, so 0 means that neither command got the ball moving.
  EXPECT_EQ(krok(), 0);
  EXPECT_FALSE(bezi());
  EXPECT_EQ(pole().micek(), kde);
  // Some cases left a link or a folder under this name, hence the removal before a plain level is
  // written there.
  data.smaz("maps/level_2.map");
  data.zapisLevel(2, Mapa({"4"}));
  hra->NovaHra();
  EXPECT_TRUE(partie().levelVeHre());
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, ChybaNacteni,
    ::testing::Values(
        ChybnyLevel{"BrokenLink",
                    [](TDataHry &d) {
                      // QFile::link does not replace an existing file, so the sound level has to
                      // go first.
                      d.smaz("maps/level_2.map");
                      // The target does not exist, yet the link is an entry with the next number.
                      // The game must report it as an error and not take it for the end of the
                      // levels, which would be a win. An ASSERT in here leaves only the lambda,
                      // not the test.
                      ASSERT_TRUE(QFile::link(d.cesta("nikde.map"),
                                              d.cesta("maps/level_2.map")));
                    },
                    true, "Soubor se nepodarilo otevrit"},
        ChybnyLevel{"FolderInsteadOfFile",
                    [](TDataHry &d) {
                      d.smaz("maps/level_2.map");
                      QDir().mkpath(d.cesta("maps/level_2.map"));
                    },
                    true, "Soubor se nepodarilo otevrit"},
        ChybnyLevel{"ShortFile",
                    [](TDataHry &d) {
                      d.zapisSoubor("maps/level_2.map",
                                    LevelSoubor::Zapis(Mapa({"4"})).left(1087));
                    },
                    false, "level_2.map"},
        ChybnyLevel{"BadCode",
                    [](TDataHry &d) {
                      TMapa m = Mapa({"4"});
                      // Codes go up to 5, so 7 is refused. Index 17 is the eighteenth cell, and
                      // the message counts from one, hence the "18" looked for.
                      m[17] = 7;
                      d.zapisLevel(2, m);
                    },
                    false, "18"},
        ChybnyLevel{"MissingBrickPicture",
                    [](TDataHry &d) { d.smaz("images/Block_5.bmp"); }, false,
                    "Block_5.bmp"},
        ChybnyLevel{"TruncatedBrickPicture",
                    [](TDataHry &d) {
                      QFile f(d.cesta("images/Block_4.bmp"));
                      // ReadWrite keeps the content, whereas WriteOnly alone would empty the file
                      // and leave nothing to shorten.
                      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                      f.resize(f.size() - 200);
                    },
                    false, "Block_4.bmp"}),
    [](const auto &info) { return std::string(info.param.nazev); });

// The levels run out only where no entry at all has the next number. Level 1
// is cleared by play: three bricks, 60 points.
struct KonecLevelu {
  const char *nazev;
  // Element 0 is level 1, and an empty list is a level without a brick. The views point at string
  // literals, which outlive the table; rows built at run time would not.
  std::vector<std::vector<std::string_view>> levely; // from level 1 on
  bool novaHra; // the sequence plays out from Start rather than level 1
  TStavHry stav;
  // The level the game stops at. In a win it is the last one that exists, even if that one was
  // only passed over.
  int level;
  int skore;
};

class PoslednimLevelem : public HraFixture,
                         public ::testing::WithParamInterface<KonecLevelu> {};

TEST_P(PoslednimLevelem, TheGameGoesOnOrEndsInAWin) {
  const KonecLevelu &p = GetParam();
  for (int n = 1; n <= static_cast<int>(p.levely.size()); ++n)
    data.zapisLevel(n, Mapa(p.levely[n - 1]));
  vytvorHru();
  hra->NovaHra();
  // When level 1 itself has nothing to break, NovaHra has already passed over it, so there is no
  // level to clear by play and the result is ready to check.
  if (!p.novaHra) {
    ASSERT_EQ(partie().stav(), TStavHry::Ceka);
    dohrajLevel();
  }

  EXPECT_EQ(partie().stav(), p.stav);
  EXPECT_EQ(partie().level(), p.level);
  EXPECT_EQ(okno.hodnota(THodnota::Level), QString::number(p.level));
  EXPECT_EQ(partie().skore(), p.skore) << "a level passed over scores nothing";
  // A win is shown by a sign of its own, and the game over sign must stay off for it as well.
  EXPECT_FALSE(okno.gameOver);
  EXPECT_TRUE(okno.chyby.isEmpty());
  EXPECT_FALSE(bezi());
  EXPECT_EQ(okno.dohranych, p.stav == TStavHry::Vyhra ? 1 : 0)
      << "a win is a game played to its end";
  if (p.stav != TStavHry::Vyhra) {
    EXPECT_TRUE(okno.zpravy.isEmpty());
    return;
  }
  EXPECT_TRUE(okno.vyhra);
  EXPECT_EQ(okno.zpravy,
            QStringList{QStringLiteral("Gratulujeme! Dohráli jste všechny "
                                       "levely se skóre %1.")
                            .arg(p.skore)});
  EXPECT_TRUE(okno.povoleno(T::Start));
  EXPECT_FALSE(okno.povoleno(T::Pauza));
  EXPECT_FALSE(okno.povoleno(T::Pokracuj));
  EXPECT_EQ(okno.fokus, T::Start);
  // Nothing sets a won game going again but a new one.
  const TObdelnik kde = pole().micek();
  hra->Rozjed();
  hra->PrepniPauzu();
  EXPECT_EQ(krok(), 0);
  EXPECT_FALSE(bezi());
  EXPECT_EQ(pole().micek(), kde);
}

// Passing over repeats until a level has something to break or the numbers run out. With levels
// "111", empty and "5", clearing the first skips 2 and 3, finds no 4 and ends in a win at level 3
// with 3 x 20 = 60 points. With "5" alone the same happens at the start, at level 1 with 0 points.
INSTANTIATE_TEST_SUITE_P(
    Pripady, PoslednimLevelem,
    ::testing::Values(
        KonecLevelu{
            "LastLevelCleared", {{"111"}}, false, TStavHry::Vyhra, 1, 60},
        KonecLevelu{
            "NextLevelPlays", {{"111"}, {"2"}}, false, TStavHry::Ceka, 2, 60},
        KonecLevelu{"IndestructibleOnlyLevelPassedOver",
                    {{"111"}, {"55", "5"}, {"3"}},
                    false,
                    TStavHry::Ceka,
                    3,
                    60},
        KonecLevelu{"SequenceEndingInEmptyLevelsIsAWin",
                    {{"111"}, {}, {"5"}},
                    false,
                    TStavHry::Vyhra,
                    3,
                    60},
        KonecLevelu{"EmptyFirstLevelPassedOverAtStart",
                    {{}, {"2"}},
                    true,
                    TStavHry::Ceka,
                    2,
                    0},
        KonecLevelu{"NothingToBreakAnywhereIsAWinAtStart",
                    {{"5"}},
                    true,
                    TStavHry::Vyhra,
                    1,
                    0}),
    [](const auto &info) { return std::string(info.param.nazev); });

// The first line as it always was, then the file and the reason.
QString nelzeOtevrit(const QString &cesta, const QString &proc) {
  // Both values go in with one arg() call, which fills the places in a single pass; with two calls
  // a "%2" inside the path would be replaced as well.
  return QStringLiteral("Soubor se nepodarilo otevrit\nLevel %1 nelze "
                        "otevrit: %2")
      .arg(cesta, proc);
}

// The expected words are fetched from the system itself, as they differ between systems and
// languages.
QString systemove(int chyba) {
  return QString::fromLocal8Bit(std::strerror(chyba));
}

// No level is written at all. Rozjed without a game starts one first, and when its level cannot be
// opened the command must stop there and not set the ball going. The level number still moves to
// 1, the one that was tried.
TEST_F(StavHry, AFirstGameWhoseLevelIsMissingCannotBeSetGoing) {
  vytvorHru();

  hra->Rozjed();

  EXPECT_EQ(okno.zpravy,
            QStringList{nelzeOtevrit(data.cesta("maps/level_1.map"),
                                     systemove(ENOENT))});
  EXPECT_EQ(partie().level(), 1);
  EXPECT_FALSE(partie().bezi());
  EXPECT_FALSE(bezi());
  EXPECT_TRUE(okno.gameOver);
  EXPECT_FALSE(okno.micekAPlosina);
}

// The file disappears while the ball is running, so the new game has to open a box. The timer must
// be stopped by then, or steps could go on behind the open box.
TEST_F(StavHry, NewGameHaltsTheBallBeforeLoading) {
  novaHraS(Mapa({"1"}));
  hra->Rozjed();
  data.smaz("maps/level_1.map");
  bool casovacPriBoxu = true;
  okno.priBoxu = [&] { casovacPriBoxu = bezi(); };

  hra->NovaHra();

  EXPECT_EQ(okno.zpravy.size(), 1);
  EXPECT_FALSE(casovacPriBoxu);
}

// A level that cannot be opened names, on a second line, the file and why:
// in the system's words where the system refused it.
struct NeotevrenyLevel {
  const char *nazev;
  std::function<void(const QString &cesta)> vytvor;
  // A function and not a text, so the system's words are asked for when the test runs, not when
  // the table is built.
  std::function<QString()> proc;
};

class NeotevrenyDalsiLevel
    : public HraFixture,
      public ::testing::WithParamInterface<NeotevrenyLevel> {};

TEST_P(NeotevrenyDalsiLevel, NamesThePathAndTheReasonOnASecondLine) {
  data.zapisLevel(1, Mapa({"1"}));
  const QString cesta = data.cesta("maps/level_2.map");
  GetParam().vytvor(cesta);
  vytvorHru();
  hra->NovaHra();

  dohrajLevel();

  ASSERT_EQ(okno.zpravy.size(), 1);
  // Compares the whole message, so the path, the reason and the line break all have to match.
  EXPECT_EQ(okno.zpravy[0], nelzeOtevrit(cesta, GetParam().proc()));
  EXPECT_EQ(okno.zpravy[0].split('\n').size(), 2);
  EXPECT_TRUE(okno.chyby.isEmpty());
  EXPECT_EQ(partie().stav(), TStavHry::Konec);
}

// The two links fail in the system, one for a missing target and one for a loop, and bring its
// words. The folder is refused by the program's own check and brings the program's own text.
INSTANTIATE_TEST_SUITE_P(
    Pripady, NeotevrenyDalsiLevel,
    ::testing::Values(
        NeotevrenyLevel{"BrokenLink",
                        [](const QString &cesta) {
                          ASSERT_TRUE(QFile::link("nikde.map", cesta));
                        },
                        [] { return systemove(ENOENT); }},
        NeotevrenyLevel{"LinkToItself",
                        [](const QString &cesta) {
                          // Following the link leads back to the link, which the system gives up
                          // on with ELOOP.
                          ASSERT_TRUE(QFile::link(cesta, cesta));
                        },
                        [] { return systemove(ELOOP); }},
        NeotevrenyLevel{
            "Folder",
            [](const QString &cesta) { ASSERT_TRUE(QDir().mkpath(cesta)); },
            [] { return QStringLiteral("neni to bezny soubor"); }}),
    [](const auto &info) { return std::string(info.param.nazev); });

// Levels with nothing to break are passed over, but a folder of very many in
// a row cannot keep the window busy: after the first 1000 of them past a
// cleared level the game ends there as a win. Each pack is played out in a
// bounded child, level 1 cleared by a ball step.
struct NehratelneZaSebou {
  const char *nazev;
  int nehratelnych; // from level 2 on, then one playable level
  int level;        // where the game stands after level 1 is cleared
  TStavHry stav;
};

class NehratelneLevely
    : public HraFixture,
      public ::testing::WithParamInterface<NehratelneZaSebou> {};

// Builds level 1, then the unplayable levels, then one playable level, and clears level 1 with a
// single step. With 3 unplayable ones these are levels 2 to 4, and the game should stand at level
// 5.
TEST_P(NehratelneLevely, ArePassedOverUpToAThousandInARow) {
  const NehratelneZaSebou &p = GetParam();
  data.zapisLevel(1, Mapa({"", "..1"}));
  // Odd numbers get an empty level and even ones a level of code 5 only, so both kinds of
  // unplayable level take part in the same run.
  for (int n = 2; n <= p.nehratelnych + 1; ++n)
    data.zapisLevel(n, n % 2 ? Mapa({}) : Mapa({"5.5", "", "55"}));
  // A playable level always follows, so a win here can only come from the bound and not from the
  // levels running out.
  data.zapisLevel(p.nehratelnych + 2, Mapa({"2"}));
  vytvorHru();
  hra->NovaHra();
  ASSERT_EQ(partie().stav(), TStavHry::Ceka);

  // Only the text returned by the lambda is compared, so everything worth checking has to be put
  // into it.
  const TPotomek potomek = VOmezenemPotomku([&] {
    hra->Rozjed();
    // Placed so that the one step below breaks the only brick, in column 3 of row 2; that step
    // also does all the passing over.
    kulicka(94, 52, 4, -4);
    krok();
    return "level " + std::to_string(partie().level()) + "; stav " +
           std::to_string(static_cast<int>(partie().stav())) + "; vyhra " +
           std::to_string(okno.vyhra) + "; zpravy " +
           std::to_string(okno.zpravy.size()) + "; chyby " +
           std::to_string(okno.chyby.size());
  });

  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  // Serves as the expected number of messages too: a win brings exactly one, going on brings none,
  // and the bool is written as 1 or 0.
  const bool vyhra = p.stav == TStavHry::Vyhra;
  EXPECT_EQ(potomek.vystup, "level " + std::to_string(p.level) + "; stav " +
                                std::to_string(static_cast<int>(p.stav)) +
                                "; vyhra " + std::to_string(vyhra) +
                                "; zpravy " + std::to_string(vyhra) +
                                "; chyby 0");
}

// With 999 unplayable levels, 2 to 1000, the game reaches the playable 1001. With 1000 of them, 2
// to 1001, the bound is met at 1001 and the game is won there, although 1002 could be played. With
// 1500 it stops at the same level.
INSTANTIATE_TEST_SUITE_P(
    Pripady, NehratelneLevely,
    ::testing::Values(
        NehratelneZaSebou{"AFewBetweenPlayableOnes", 3, 5, TStavHry::Ceka},
        NehratelneZaSebou{"OneFewerThanTheBound", 999, 1001, TStavHry::Ceka},
        NehratelneZaSebou{"AsManyAsTheBound", 1000, 1001, TStavHry::Vyhra},
        NehratelneZaSebou{"FarMore", 1500, 1001, TStavHry::Vyhra}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
