// SPDX-License-Identifier: GPL-3.0-or-later
// What the field says in each phase of a game, and that its hints name only
// what works at that moment.

#include "game/HraFixture.h"

namespace {

using namespace std::chrono_literals;
using T = TTlacitko;

enum class Faze {
  ZadnaHra,
  Start,
  Bezi,
  PauzaTlacitkem,
  PauzaMenu,
  PoPauze,
  ZtracenyMicek,
  VycistenyLevel,
  GameOver,
  ChybejiciLevel,
  NovaHraPoKonci,
};

struct Hlaseni {
  const char *nazev;
  Faze faze;
  const char *nadpis;
  const char *rada;
  bool bezi;
};

class HlaseniNaPoli : public HraFixture,
                      public ::testing::WithParamInterface<Hlaseni> {
protected:
  // The ball one step before it is lost, or before it breaks the last brick.
  void ztrat() { kulicka(300, 587, 4, 4); }
  void vycisti() { kulicka(94, 52, 4, -4); }
  // Every spare ball lost: the next one lost ends the game.
  void ztratNahradni() {
    for (int micek = 0; micek < Cihlobij::ZivotyNaZacatku; ++micek)
      ztratMicek();
  }

  void priprav(Faze faze) {
    data.zapisLevel(1, Mapa({"", "..1"}));
    data.zapisLevel(2, Mapa({"", "..1", "", "4"}));
    if (faze == Faze::ChybejiciLevel)
      data.smaz("maps/level_2.map");
    vytvorHru();
    if (faze == Faze::ZadnaHra)
      return;
    hra->NovaHra();
    switch (faze) {
    case Faze::Start:
      return;
    case Faze::Bezi:
      hra->Rozjed();
      return;
    case Faze::PauzaTlacitkem:
      hra->Rozjed();
      return hra->Pozastav();
    case Faze::PauzaMenu:
      hra->Rozjed();
      return hra->PrepniPauzu();
    case Faze::PoPauze:
      hra->Rozjed();
      hra->PrepniPauzu();
      return hra->PrepniPauzu();
    case Faze::ZtracenyMicek:
    case Faze::GameOver:
      if (faze == Faze::GameOver)
        ztratNahradni();
      hra->Rozjed();
      ztrat();
      krok();
      return;
    case Faze::VycistenyLevel:
    case Faze::ChybejiciLevel:
      hra->Rozjed();
      vycisti();
      krok();
      return;
    case Faze::NovaHraPoKonci:
      ztratNahradni();
      hra->Rozjed();
      ztrat();
      krok();
      return hra->NovaHra();
    case Faze::ZadnaHra:
      return;
    }
  }
};

TEST_P(HlaseniNaPoli, SaysWhereTheGameStandsAndWhatToPress) {
  const Hlaseni &p = GetParam();
  priprav(p.faze);

  EXPECT_EQ(okno.naPoli.nadpis, QString::fromUtf8(p.nadpis));
  EXPECT_EQ(okno.naPoli.rada, QString::fromUtf8(p.rada));
  EXPECT_EQ(okno.micekBezi, p.bezi) << "the pointer is hidden only in play";
  EXPECT_EQ(partie().bezi(), p.bezi);

  // A hint that names a button names one that is enabled and has the focus,
  // so Enter and the space bar press it too.
  for (const auto &[tlacitko, text] :
       {std::pair{T::Start, "Start"}, std::pair{T::Pokracuj, "Pokracuj"}}) {
    if (okno.naPoli.rada.contains(QLatin1String(text))) {
      EXPECT_TRUE(okno.povoleno(tlacitko)) << text;
      EXPECT_EQ(okno.fokus, tlacitko) << text;
    }
  }
  // P, named in every hint while the ball waits, does set it going.
  if (okno.naPoli.rada.contains(QLatin1String("klávesou P"))) {
    hra->PrepniPauzu();
    EXPECT_TRUE(partie().bezi());
    EXPECT_TRUE(okno.naPoli.prazdna());
    EXPECT_TRUE(okno.micekBezi);
  }
}

constexpr const char *PokracujNeboP =
    "Míček vypustíte klávesou P nebo tlačítkem Pokracuj";
constexpr const char *NovaHra =
    "Novou hru začnete tlačítkem Start\n"
    "Rychlost míčku: Běžná (R) · Ovládání pálky: Klasické (O)";

INSTANTIATE_TEST_SUITE_P(
    Faze, HlaseniNaPoli,
    ::testing::Values(
        Hlaseni{"NoGameYet", Faze::ZadnaHra, "", "", false},
        Hlaseni{"AfterStart", Faze::Start, "Level 1", PokracujNeboP, false},
        Hlaseni{"InPlay", Faze::Bezi, "", "", true},
        Hlaseni{"PausedWithTheButton", Faze::PauzaTlacitkem, "Pauza",
                "Pokračujte klávesou P", false},
        Hlaseni{"PausedFromTheMenu", Faze::PauzaMenu, "Pauza",
                "Pokračujte klávesou P", false},
        Hlaseni{"ResumedFromTheMenu", Faze::PoPauze, "", "", true},
        Hlaseni{"LostBall", Faze::ZtracenyMicek, "Míček ztracen", PokracujNeboP,
                false},
        // The ball waits on the new level as at a start, with "Pokracuj"
        // enabled and focused (it used to keep the buttons of play, and the
        // hint named P only).
        Hlaseni{"ClearedLevel", Faze::VycistenyLevel, "Level 2", PokracujNeboP,
                false},
        Hlaseni{"LastBallLost", Faze::GameOver, "Game Over", NovaHra, false},
        Hlaseni{"LastLevelCleared", Faze::ChybejiciLevel, "Vítězství!", NovaHra,
                false},
        Hlaseni{"NewGameAfterTheEnd", Faze::NovaHraPoKonci, "Level 1",
                PokracujNeboP, false}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
