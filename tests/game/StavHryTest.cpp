// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HraFixture.h"

#include "game/OknoHry.h"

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

enum class Udalost { NovaHra, Rozjed, Pozastav, PrepniPauzu };

struct Prechod {
  const char *nazev;
  TStavHry z;
  Udalost udalost;
  TStavHry po;
  int level;
  bool bezi;
  bool gameOver;
  bool start, pauza, pokracuj; // enabled
  T fokus;
};

class PrechodyHry : public HraFixture,
                    public ::testing::WithParamInterface<Prechod> {
protected:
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
    hra->Zivoty = 0;
    hra->ZtrataZivota();
  }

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
  ASSERT_EQ(hra->Stav(), p.z);

  proved(p.udalost);

  EXPECT_EQ(hra->Stav(), p.po);
  EXPECT_EQ(hra->Level, p.level);
  EXPECT_EQ(hra->Bezi(), p.bezi);
  EXPECT_EQ(bezi(), p.bezi) << "the timer runs exactly while Bezi is set";
  EXPECT_EQ(okno.gameOver, p.gameOver);
  EXPECT_EQ(okno.povoleno(T::Start), p.start);
  EXPECT_EQ(okno.povoleno(T::Pauza), p.pauza);
  EXPECT_EQ(okno.povoleno(T::Pokracuj), p.pokracuj);
  EXPECT_EQ(okno.fokus, p.fokus);
  EXPECT_TRUE(okno.zpravy.isEmpty());
  EXPECT_TRUE(okno.chyby.isEmpty());
}

// Rozjed and Pozastav leave the buttons to the main window's handlers, so
// here they keep what the state before set.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, PrechodyHry,
    ::testing::Values(
        Prechod{"NoGameNew", TStavHry::ZadnaHra, Udalost::NovaHra,
                TStavHry::Ceka, 1, false, false, false, false, true,
                T::Pokracuj},
        Prechod{"NoGameResumeStartsAndRuns", TStavHry::ZadnaHra,
                Udalost::Rozjed, TStavHry::Bezi, 1, true, false, false, false,
                true, T::Pokracuj},
        Prechod{"NoGamePause", TStavHry::ZadnaHra, Udalost::Pozastav,
                TStavHry::ZadnaHra, 0, false, false, true, true, true,
                T::Start},
        Prechod{"NoGameMenuPauseDoesNothing", TStavHry::ZadnaHra,
                Udalost::PrepniPauzu, TStavHry::ZadnaHra, 0, false, false, true,
                true, true, T::Start},
        Prechod{"HaltedResume", TStavHry::Ceka, Udalost::Rozjed, TStavHry::Bezi,
                1, true, false, false, false, true, T::Pokracuj},
        Prechod{"HaltedMenuPauseRuns", TStavHry::Ceka, Udalost::PrepniPauzu,
                TStavHry::Bezi, 1, true, false, false, false, true,
                T::Pokracuj},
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
                TStavHry::Bezi, 1, true, false, false, false, true,
                T::Pokracuj},
        Prechod{"RunningNew", TStavHry::Bezi, Udalost::NovaHra, TStavHry::Ceka,
                1, false, false, false, false, true, T::Pokracuj},
        Prechod{"GameOverNew", TStavHry::Konec, Udalost::NovaHra,
                TStavHry::Ceka, 1, false, false, false, false, true,
                T::Pokracuj},
        Prechod{"GameOverMenuPauseDoesNothing", TStavHry::Konec,
                Udalost::PrepniPauzu, TStavHry::Konec, 1, false, true, true,
                false, false, T::Start},
        Prechod{"PausedResume", TStavHry::Pozastavena, Udalost::Rozjed,
                TStavHry::Bezi, 1, true, false, false, false, true,
                T::Pokracuj},
        Prechod{"PausedMenuPauseRuns", TStavHry::Pozastavena,
                Udalost::PrepniPauzu, TStavHry::Bezi, 1, true, false, false,
                false, true, T::Pokracuj}),
    [](const auto &info) { return std::string(info.param.nazev); });

class StavHry : public HraFixture {};

TEST_F(StavHry, StartsWithNoGameThreeLivesAndNothingOnTheField) {
  data.zapisLevel(1, Mapa({"1"}));
  vytvorHru();
  EXPECT_EQ(hra->Level, 0);
  EXPECT_EQ(hra->Zivoty, 3);
  EXPECT_EQ(okno.hodnota(THodnota::Zivoty), "3");
  EXPECT_EQ(okno.hodnota(THodnota::Level), "");
  EXPECT_EQ(okno.hodnota(THodnota::Skore), "");
  EXPECT_FALSE(hra->Plosina->visible());
  EXPECT_FALSE(hra->Kulicka->visible());
  EXPECT_FALSE(bezi());
  EXPECT_EQ(hra->Kulicka->Casovac.interval(), 5);
  // Background, paddle and ball, in that order from the bottom.
  ASSERT_EQ(okno.plocha_.obrazy().size(), 3u);
  EXPECT_EQ(okno.plocha_.obrazy()[0], hra->Pozadi.get());
  EXPECT_EQ(okno.plocha_.obrazy()[1], hra->Plosina.get());
  EXPECT_EQ(okno.plocha_.obrazy()[2], hra->Kulicka.get());
}

TEST_F(StavHry, NewGameDuringPlayStartsOverAtLevelOne) {
  data.zapisLevel(2, Mapa({"2"}));
  novaHraS(Mapa({"1"}));
  hra->Rozjed();
  hra->DalsiLevel();
  hra->Skore = 140;
  hra->Zivoty = 1;
  hra->Kulicka->moveTo(10, 10);

  hra->NovaHra();

  EXPECT_EQ(hra->Level, 1);
  EXPECT_EQ(hra->Skore, 0);
  EXPECT_EQ(hra->Zivoty, 3);
  EXPECT_EQ(okno.hodnota(THodnota::Level), "1");
  EXPECT_EQ(okno.hodnota(THodnota::Skore), "0");
  EXPECT_EQ(okno.hodnota(THodnota::Zivoty), "3");
  EXPECT_EQ(hra->Kulicka->obdelnik().topLeft(), QPoint(395, 540));
  EXPECT_EQ(hra->Plosina->left(), 350);
  EXPECT_EQ(hra->Cihla(1, 1).Typ, 1);
  EXPECT_EQ(okno.plocha_.obrazy().size(), 3u + 272u)
      << "the previous level's bricks are gone";
}

TEST_F(StavHry, LivesCountDownToZeroAndTheFourthLostBallEndsTheGame) {
  novaHraS(Mapa({"1"}));
  for (const char *zbyva : {"2", "1", "0"}) {
    hra->Rozjed();
    hra->Kulicka->moveTo(300, 590);
    hra->ZtrataZivota();
    EXPECT_EQ(okno.hodnota(THodnota::Zivoty), zbyva);
    EXPECT_FALSE(hra->Bezi());
    EXPECT_FALSE(bezi());
    EXPECT_FALSE(okno.gameOver);
    EXPECT_FALSE(okno.povoleno(T::Pauza));
    EXPECT_TRUE(okno.povoleno(T::Pokracuj));
    EXPECT_EQ(okno.fokus, T::Pokracuj);
    EXPECT_EQ(hra->Kulicka->obdelnik().topLeft(), QPoint(395, 540));
  }
  EXPECT_EQ(okno.dohranych, 0);
  hra->Rozjed();
  hra->Kulicka->moveTo(300, 590);
  hra->Plosina->moveTo(20, 550);

  hra->ZtrataZivota();

  EXPECT_EQ(hra->Zivoty, -1);
  EXPECT_EQ(okno.hodnota(THodnota::Zivoty), "0");
  EXPECT_TRUE(okno.gameOver);
  EXPECT_EQ(okno.dohranych, 1);
  EXPECT_FALSE(bezi());
  EXPECT_TRUE(okno.povoleno(T::Start));
  EXPECT_FALSE(okno.povoleno(T::Pauza));
  EXPECT_FALSE(okno.povoleno(T::Pokracuj));
  EXPECT_EQ(okno.fokus, T::Start);
  EXPECT_EQ(hra->Kulicka->obdelnik().topLeft(), QPoint(300, 590))
      << "game over leaves ball and paddle where they are";
  EXPECT_EQ(hra->Plosina->left(), 20);
  EXPECT_TRUE(hra->Cihla(1, 1).visible());
}

TEST_F(StavHry, LoadBuildsOneBrickPerCellAndCountsOnlyBreakableOnes) {
  novaHraS(Mapa({"12345", ".....", "....4"}));

  EXPECT_EQ(hra->ZbyvaCihel, 5) << "codes 1 to 4 count, code 5 never leaves";
  const int zasahy[] = {1, 1, 1, 4, 0};
  for (int c = 1; c <= 5; ++c) {
    const Tcihla &cihla = hra->Cihla(c, 1);
    EXPECT_EQ(cihla.Typ, c);
    EXPECT_EQ(cihla.Zasahy, zasahy[c - 1]);
    EXPECT_EQ(cihla.obdelnik(), QRect((c - 1) * 50, 0, 50, 25));
    EXPECT_TRUE(cihla.visible());
    EXPECT_FALSE(cihla.picture().isNull());
  }
  const Tcihla &prazdna = hra->Cihla(7, 9);
  EXPECT_EQ(prazdna.Typ, 0);
  EXPECT_EQ(prazdna.X, 300);
  EXPECT_EQ(prazdna.Y, 200);
  EXPECT_EQ(prazdna.obdelnik(), QRect(0, 0, 50, 25))
      << "an empty cell's brick stays at the top-left corner";
  EXPECT_TRUE(prazdna.visible());
  EXPECT_TRUE(prazdna.picture().isNull());
  EXPECT_EQ(hra->SouborLevelu, data.cesta("maps/level_1.map"));
}

// A level that cannot be played ends the game safely, whatever is wrong.
struct ChybnyLevel {
  const char *nazev;
  std::function<void(TDataHry &)> pokaz;
  bool zprava; // the plain message rather than the error box
  const char *text;
};

class ChybaNacteni : public HraFixture,
                     public ::testing::WithParamInterface<ChybnyLevel> {};

TEST_P(ChybaNacteni, EndsTheGameWithEmptyBricksAndSaysWhy) {
  const ChybnyLevel &p = GetParam();
  data.zapisLevel(1, Mapa({"1", ".2", "..3"}));
  data.zapisLevel(2, Mapa({"4", ".5"}));
  p.pokaz(data);
  vytvorHru();
  hra->NovaHra();
  hra->Rozjed();
  bool casovacPriBoxu = true;
  okno.priBoxu = [&] { casovacPriBoxu = bezi(); };

  hra->DalsiLevel();

  const QStringList &hlaseni = p.zprava ? okno.zpravy : okno.chyby;
  ASSERT_EQ(okno.zpravy.size() + okno.chyby.size(), 1);
  ASSERT_EQ(hlaseni.size(), 1);
  EXPECT_TRUE(hlaseni[0].contains(QString::fromUtf8(p.text)))
      << hlaseni[0].toStdString();
  EXPECT_FALSE(casovacPriBoxu) << "no ball step while the box is open";
  EXPECT_FALSE(bezi());
  EXPECT_FALSE(hra->Bezi());
  EXPECT_FALSE(hra->LevelVeHre());
  EXPECT_EQ(hra->ZbyvaCihel, 0);
  EXPECT_EQ(okno.hodnota(THodnota::Level), "2");
  EXPECT_TRUE(okno.gameOver);
  EXPECT_TRUE(okno.povoleno(T::Start));
  EXPECT_FALSE(okno.povoleno(T::Pauza));
  EXPECT_FALSE(okno.povoleno(T::Pokracuj));
  EXPECT_EQ(okno.fokus, T::Start);
  EXPECT_EQ(okno.dohranych, 0) << "a broken level is not the player's end";
  for (const auto &cihla : hra->Cihly) {
    ASSERT_TRUE(cihla);
    EXPECT_EQ(cihla->Typ, 0);
    EXPECT_TRUE(cihla->picture().isNull());
  }
  EXPECT_EQ(okno.plocha_.obrazy().size(), 3u + 272u)
      << "no brick of a half-built level is left behind";

  // Nothing can set the ended game going, and a new game frees the stand-ins.
  hra->PrepniPauzu();
  hra->Rozjed();
  hra->Kulicka->Krok();
  EXPECT_FALSE(bezi());
  data.smaz("maps/level_2.map");
  data.zapisLevel(2, Mapa({"4"}));
  hra->NovaHra();
  EXPECT_TRUE(hra->LevelVeHre());
  EXPECT_EQ(okno.plocha_.obrazy().size(), 3u + 272u);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, ChybaNacteni,
    ::testing::Values(
        ChybnyLevel{"BrokenLink",
                    [](TDataHry &d) {
                      d.smaz("maps/level_2.map");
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
                      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                      f.resize(f.size() - 200);
                    },
                    false, "Block_4.bmp"}),
    [](const auto &info) { return std::string(info.param.nazev); });

// The levels run out only where no entry at all has the next number.
struct KonecLevelu {
  const char *nazev;
  std::vector<std::vector<std::string_view>> levely; // from level 1 on
  bool novaHra; // the sequence plays out from Start rather than level 1
  TStavHry stav;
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
  if (!p.novaHra) {
    ASSERT_EQ(hra->Stav(), TStavHry::Ceka);
    hra->Rozjed();
    hra->Skore = 60;
    hra->DalsiLevel();
  }

  EXPECT_EQ(hra->Stav(), p.stav);
  EXPECT_EQ(hra->Level, p.level);
  EXPECT_EQ(okno.hodnota(THodnota::Level), QString::number(p.level));
  EXPECT_EQ(hra->Skore, p.skore) << "a level passed over scores nothing";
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
  const QPoint kde = hra->Kulicka->obdelnik().topLeft();
  hra->Rozjed();
  hra->PrepniPauzu();
  hra->Kulicka->Krok();
  EXPECT_FALSE(bezi());
  EXPECT_EQ(hra->Kulicka->obdelnik().topLeft(), kde);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, PoslednimLevelem,
    ::testing::Values(
        KonecLevelu{"LastLevelCleared", {{"1"}}, false, TStavHry::Vyhra, 1, 60},
        KonecLevelu{
            "NextLevelPlays", {{"1"}, {"2"}}, false, TStavHry::Ceka, 2, 60},
        KonecLevelu{"IndestructibleOnlyLevelPassedOver",
                    {{"1"}, {"55", "5"}, {"3"}},
                    false,
                    TStavHry::Ceka,
                    3,
                    60},
        KonecLevelu{"SequenceEndingInEmptyLevelsIsAWin",
                    {{"1"}, {}, {"5"}},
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
  return QStringLiteral("Soubor se nepodarilo otevrit\nLevel %1 nelze "
                        "otevrit: %2")
      .arg(cesta, proc);
}

QString systemove(int chyba) {
  return QString::fromLocal8Bit(std::strerror(chyba));
}

TEST_F(StavHry, AFirstGameWhoseLevelIsMissingCannotBeSetGoing) {
  vytvorHru();

  hra->Rozjed();

  EXPECT_EQ(okno.zpravy,
            QStringList{nelzeOtevrit(data.cesta("maps/level_1.map"),
                                     systemove(ENOENT))});
  EXPECT_EQ(hra->Level, 1);
  EXPECT_FALSE(hra->Bezi());
  EXPECT_FALSE(bezi());
  EXPECT_TRUE(okno.gameOver);
  EXPECT_FALSE(hra->Kulicka->visible());
}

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

  hra->DalsiLevel();

  ASSERT_EQ(okno.zpravy.size(), 1);
  EXPECT_EQ(okno.zpravy[0], nelzeOtevrit(cesta, GetParam().proc()));
  EXPECT_EQ(okno.zpravy[0].split('\n').size(), 2);
  EXPECT_TRUE(okno.chyby.isEmpty());
  EXPECT_EQ(hra->Stav(), TStavHry::Konec);
}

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

TEST_P(NehratelneLevely, ArePassedOverUpToAThousandInARow) {
  const NehratelneZaSebou &p = GetParam();
  data.zapisLevel(1, Mapa({"", "..1"}));
  for (int n = 2; n <= p.nehratelnych + 1; ++n)
    data.zapisLevel(n, n % 2 ? Mapa({}) : Mapa({"5.5", "", "55"}));
  data.zapisLevel(p.nehratelnych + 2, Mapa({"2"}));
  vytvorHru();
  hra->NovaHra();
  ASSERT_EQ(hra->Stav(), TStavHry::Ceka);

  const TPotomek potomek = VOmezenemPotomku([&] {
    hra->Rozjed();
    kulicka(94, 52, 4, -4);
    hra->Kulicka->Krok();
    return "level " + std::to_string(hra->Level) + "; stav " +
           std::to_string(static_cast<int>(hra->Stav())) + "; vyhra " +
           std::to_string(okno.vyhra) + "; zpravy " +
           std::to_string(okno.zpravy.size()) + "; chyby " +
           std::to_string(okno.chyby.size());
  });

  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  const bool vyhra = p.stav == TStavHry::Vyhra;
  EXPECT_EQ(potomek.vystup, "level " + std::to_string(p.level) + "; stav " +
                                std::to_string(static_cast<int>(p.stav)) +
                                "; vyhra " + std::to_string(vyhra) +
                                "; zpravy " + std::to_string(vyhra) +
                                "; chyby 0");
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, NehratelneLevely,
    ::testing::Values(
        NehratelneZaSebou{"AFewBetweenPlayableOnes", 3, 5, TStavHry::Ceka},
        NehratelneZaSebou{"OneFewerThanTheBound", 999, 1001, TStavHry::Ceka},
        NehratelneZaSebou{"AsManyAsTheBound", 1000, 1001, TStavHry::Vyhra},
        NehratelneZaSebou{"FarMore", 1500, 1001, TStavHry::Vyhra}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
