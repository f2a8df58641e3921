// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Efekt.h"

#include "rules/Cihlobij.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using D = TDruhUdalosti;
using E = TEfekt;

// Keeps the events in the order given, the order in which one step of the game would report them.
TUdalosti udalosti(std::initializer_list<TUdalost> seznam) {
  TUdalosti u;
  for (const TUdalost &udalost : seznam)
    u.pridej(udalost);
  return u;
}

// An event about a brick carries the brick's code, which decides the sound: a hit on an
// indestructible brick has an effect of its own.
TUdalost cihla(D druh, int kod) {
  TUdalost u{druh};
  u.kod = static_cast<std::int8_t>(kod);
  return u;
}

TEST(EfektyKroku, EachEventSoundsAsItsKindAndAnEndDrownsWhatLedToIt) {
  struct TPripad {
    const char *co;
    TUdalosti udalosti;
    std::vector<TEfekt> efekty;
  };
  // An end replaces only the sound it follows from: a lost ball with game over gives game over
  // alone, and a cleared level with a win gives the win alone. The broken brick before them is
  // still heard. A new level is silent, and a repeated event sounds once.
  const TPripad pripady[] = {
      {"nothing", udalosti({}), {}},
      {"wall", udalosti({{D::Stena, TKontakt::Nahore}}), {E::Stena}},
      {"paddle", udalosti({{D::Plosina, TKontakt::Plosina, 3}}), {E::Plosina}},
      {"hit survived",
       udalosti({cihla(D::CihlaZasazena, Cihlobij::KodCtyriRany)}),
       {E::CihlaZasazena}},
      {"indestructible",
       udalosti({cihla(D::CihlaZasazena, Cihlobij::KodNeznicitelna)}),
       {E::Neznicitelna}},
      {"broken", udalosti({cihla(D::CihlaRozbita, 1)}), {E::CihlaRozbita}},
      {"wall and brick in one step",
       udalosti({{D::Stena}, cihla(D::CihlaRozbita, 2)}),
       {E::Stena, E::CihlaRozbita}},
      {"the last brick: broken, cleared, the next laid out",
       udalosti({cihla(D::CihlaRozbita, 3), {D::LevelDohran}, {D::NovyLevel}}),
       {E::CihlaRozbita, E::LevelDohran}},
      {"the last brick of the last level",
       udalosti({cihla(D::CihlaRozbita, 3), {D::LevelDohran}, {D::Vyhra}}),
       {E::CihlaRozbita, E::Vyhra}},
      {"a lost ball", udalosti({{D::MicekZtracen}}), {E::MicekZtracen}},
      {"the last ball",
       udalosti({{D::MicekZtracen}, {D::GameOver}}),
       {E::GameOver}},
      {"a level that cannot load", udalosti({{D::GameOver}}), {E::GameOver}},
      {"a new game", udalosti({{D::NovyLevel}}), {}},
      {"the same twice", udalosti({{D::Stena}, {D::Stena}}), {E::Stena}},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(p.co);
    const TEfektyKroku efekty(p.udalosti);
    // Compared as a vector, so the order and the number of effects count too.
    EXPECT_EQ(std::vector<TEfekt>(efekty.begin(), efekty.end()), p.efekty);
  }
}

TEST(EfektyKroku, EveryEffectHasAFileOfItsOwn) {
  std::vector<std::string> soubory;
  for (int i = 0; i < PocetEfektu; ++i)
    soubory.emplace_back(SouborEfektu(static_cast<TEfekt>(i)));
  // Each name is counted in the whole list, itself included, so 1 means unique and a shared file
  // would give 2.
  for (const std::string &soubor : soubory)
    EXPECT_EQ(std::count(soubory.begin(), soubory.end(), soubor), 1) << soubor;
}

} // namespace
