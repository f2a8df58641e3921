// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/autopilot/DlouhyZaznam.h"

#include "player/PrehraniZaznamu.h"
#include "rules/Cihlobij.h"
#include "rules/Partie.h"

#include <algorithm>
#include <utility>

namespace {

using namespace Cihlobij;

// Level 1 only: a row of bricks the ball soon breaks, for a score, and a
// brick in the top left corner, walled in, that keeps the level in play.
class TUzavrenyLevel : public TZdrojLevelu {
public:
  TUzavrenyLevel() {
    for (int sloupec = 3; sloupec <= 14; ++sloupec)
      mapa_[IndexBunky(sloupec, 8)] = 1;
    mapa_[IndexBunky(1, 1)] = 1;
    // With the field's two edges these three close off the corner brick, the diagonal included.
    const std::pair<int, int> zed[] = {{2, 1}, {1, 2}, {2, 2}};
    for (const auto &[sloupec, radek] : zed)
      mapa_[IndexBunky(sloupec, radek)] = KodNeznicitelna;
  }
  bool Existuje(int level) const override { return level == 1; }
  std::optional<TMapa> Nacti(int level) override {
    return level == 1 ? std::optional(mapa_) : std::nullopt;
  }

private:
  TMapa mapa_{};
};

class TLevelKratkeHry : public TZdrojLevelu {
public:
  bool Existuje(int level) const override { return level == 1; }
  std::optional<TMapa> Nacti(int level) override {
    return level == 1 ? std::optional(LevelKratkeHry()) : std::nullopt;
  }
};

} // namespace

TZaznam DlouhyZaznam(std::uint32_t kroku, QSize micek, QSize plosina,
                     bool dohrat) {
  // The sizes here must match those given to TPartie below, as the steps recorded come from a game
  // with those sizes. The date is fixed, so it does not vary between runs.
  THlavickaZaznamu h;
  h.datum = 1'765'000'000;
  h.sirkaMicku = micek.width();
  h.vyskaMicku = micek.height();
  h.sirkaPlosiny = plosina.width();
  h.vyskaPlosiny = plosina.height();
  TZaznam zaznam(h);
  TUzavrenyLevel levely;
  TPartie partie(micek.width(), micek.height(), plosina.width(),
                 plosina.height());
  partie.NovaHra(1);
  DodejLevely(partie, levely);
  // The level goes into the record before the first step, as the game itself got it before it.
  zaznam.PridejLevel(levely.Nacti(1));
  const int vlevo = 1;
  const int vpravo = SirkaPole - plosina.width() - 1;
  // The game and the record get the same `x`, so the record holds just what was played. Resuming a
  // halted ball is not recorded. Levels are supplied after the step, in case it left the game
  // waiting for one.
  const auto krok = [&](int x) {
    if (!partie.bezi())
      partie.Rozjed();
    partie.KrokSPlosinou(x);
    zaznam.PridejKrok(x);
    DodejLevely(partie, levely);
  };
  for (std::uint32_t k = 0; k < kroku && partie.levelVeHre(); ++k) {
    const TObdelnik &m = partie.pole().micek();
    // Centres the paddle under the ball: a ball 10 wide at 100 and a paddle 80 wide give 100 + 5 -
    // 40 = 65. The clamp keeps it between the walls.
    krok(std::clamp(m.x + m.w / 2 - plosina.width() / 2, vlevo, vpravo));
  }
  while (dohrat && partie.levelVeHre()) {
    const TObdelnik &m = partie.pole().micek();
    // The paddle goes to the wall farther from the ball, chosen anew at each step.
    krok(m.x + m.w / 2 < SirkaPole / 2 ? vpravo : vlevo);
  }
  zaznam.setVysledek(KonecPartie(partie), partie.skore(), partie.level(),
                     partie.zivoty());
  return zaznam;
}

TMapa LevelKratkeHry() {
  TMapa mapa{};
  for (int radek = 1; radek <= 2; ++radek)
    for (int sloupec = 1; sloupec <= Sloupcu; ++sloupec)
      mapa[IndexBunky(sloupec, radek)] = 1;
  return mapa;
}

TZaznam KratkaHra(std::int64_t datum, int kroku, bool dohrat) {
  THlavickaZaznamu h;
  h.datum = datum;
  h.sirkaMicku = 10;
  h.vyskaMicku = 10;
  h.sirkaPlosiny = 80;
  h.vyskaPlosiny = 10;
  TZaznam zaznam(h);
  TLevelKratkeHry levely;
  TPartie partie(10, 10, 80, 10);
  partie.NovaHra(1);
  DodejLevely(partie, levely);
  zaznam.PridejLevel(levely.Nacti(1));
  // With `dohrat` the step count does not end the loop; it just marks where the paddle stops
  // following.
  for (int krok = 0; partie.levelVeHre() && (dohrat || krok < kroku); ++krok) {
    if (!partie.bezi())
      partie.Rozjed();
    // 35 is half the difference of the widths, (80 - 10) / 2, so the paddle is centred under the
    // ball.
    const int x =
        krok < kroku ? std::clamp(partie.pole().micek().x - 35, 1, 709) : 1;
    partie.KrokSPlosinou(x);
    zaznam.PridejKrok(x);
    DodejLevely(partie, levely);
  }
  partie.Pozastav();
  zaznam.setVysledek(KonecPartie(partie), partie.skore(), partie.level(),
                     partie.zivoty());
  return zaznam;
}
