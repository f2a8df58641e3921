// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' step on its own, with no Qt: a ball whose next position is probed
// in an empty cell or an indestructible brick (put back before each step, so
// every iteration is the same real step), and the average step of a whole
// game played by a simple paddle that follows the ball.

#include "rules/Partie.h"
#include "rules/ZdrojLevelu.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Cihlobij;

class TJedenLevel : public TZdrojLevelu {
public:
  explicit TJedenLevel(const TMapa &mapa) : mapa_(mapa) {}
  bool Existuje(int level) const override { return level == 1; }
  std::optional<TMapa> Nacti(int) override { return mapa_; }

private:
  TMapa mapa_;
};

// Rows 1 to 8 of bricks of every code, in stripes.
TMapa stripy() {
  TMapa m{};
  for (int s = 1; s <= Sloupcu; ++s)
    for (int r = 1; r <= 8; ++r)
      m[IndexBunky(s, r)] = 1 + (s + r) % KodMax;
  return m;
}

void BM_KrokPravidel(benchmark::State &state) {
  const bool neznicitelna = state.range(0) != 0;
  TMapa mapa{};
  mapa[IndexBunky(1, 1)] = 1; // something left to break
  mapa[IndexBunky(5, 5)] = neznicitelna ? KodNeznicitelna : KodPrazdna;
  TPole pole(10, 10, 100, 20);
  pole.PolozLevel(mapa);
  // The ball's leading top-right corner lands inside cell (5, 5).
  const int L = 4 * SirkaCihly + 20;
  const int T = 4 * VyskaCihly + 14;
  for (auto _ : state) {
    pole.PolozMicek(L, T, ZakladniRychlost, -ZakladniRychlost);
    benchmark::DoNotOptimize(pole.Krok());
  }
  state.SetLabel(neznicitelna ? "indestructible brick" : "empty cell");
}
BENCHMARK(BM_KrokPravidel)->Arg(0)->Arg(1);

void BM_KrokVeHre(benchmark::State &state) {
  TJedenLevel level(stripy());
  TPartie partie(10, 10, 100, 20);
  partie.NovaHra();
  DodejLevely(partie, level);
  for (auto _ : state) {
    if (!partie.bezi()) {
      if (!partie.levelVeHre()) {
        partie.NovaHra();
        DodejLevely(partie, level);
      }
      partie.Rozjed();
    }
    const TPole &pole = partie.pole();
    partie.PohybMysi(pole.micek().x - 45, 590);
    benchmark::DoNotOptimize(partie.Krok());
    DodejLevely(partie, level);
  }
}
BENCHMARK(BM_KrokVeHre);

} // namespace

BENCHMARK_MAIN();
