// SPDX-License-Identifier: GPL-3.0-or-later
// Records of games: how fast one is verified, written and read, and how large
// it is per minute of play. The games are played on the shipped levels by the
// autopilot (steering before every step, as no person does) and by the step
// trace's pointer stream (autopilot plus stray moves anywhere).

#include "AplikaceBezObrazovky.h"
#include "game/Hra.h"
#include "game/PosluchacHry.h"
#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/TextDuvodu.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/Krokovac.h"
#include "tests/autopilot/PohybyStopy.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

class TTichy : public TPosluchacHry {
public:
  void udalosti(const TUdalosti &) override {}
  void zmena() override {}
  void zprava(const QString &) override {}
  void chyba(const QString &) override {}
};

// A whole game from level 1 to the win, by autoplay.
const TZaznam &dlouhaHra() {
  static const TZaznam zaznam = [] {
    const TUlozisteLevelu levely(DataProgramu(), Cesty::SlozkaHrace());
    TTichy okno;
    QString chyba;
    auto hra = THra::Vytvor(okno, levely, chyba);
    hra->NovaHra(1);
    TKrokovac krokovac(*hra);
    TAutopilot autopilot(*hra, 11);
    autopilot.setMinoutKazdy(0);
    for (long k = 0; k < 5'000'000 && hra->partie().levelVeHre(); ++k) {
      if (!hra->partie().bezi())
        hra->Rozjed();
      autopilot.Rid();
      krokovac.Krok();
    }
    return *hra->zaznam();
  }();
  return zaznam;
}

// The step trace's stream of pointer moves over level 1, 6000 steps.
TZaznam hraZeStopy() {
  const TUlozisteLevelu levely(DataProgramu(), Cesty::SlozkaHrace());
  std::multimap<long, std::pair<int, int>> pohyby;
  for (const TPohybStopy &p :
       NactiPohybyStopy(QStringLiteral(CIHLOBIJ_SLOZKA_STOPY "/pohyby.txt")))
    if (p.level == 1)
      pohyby.emplace(p.krok, std::pair{p.x, p.y});
  TTichy okno;
  QString chyba;
  auto hra = THra::Vytvor(okno, levely, chyba);
  hra->NovaHra(1);
  TKrokovac krokovac(*hra);
  for (long k = 1; k <= 6000 && hra->partie().levelVeHre(); ++k) {
    if (!hra->partie().bezi())
      hra->Rozjed();
    const auto [od, po] = pohyby.equal_range(k);
    for (auto it = od; it != po; ++it)
      hra->PohybMysi(it->second.first, it->second.second);
    krokovac.Krok();
  }
  return *hra->zaznam();
}

void velikost(benchmark::State &state, const TZaznam &zaznam) {
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(zaznam);
  const double minut = zaznam.pocetKroku() * 0.005 / 60;
  state.counters["steps"] = zaznam.pocetKroku();
  state.counters["bytes"] = static_cast<double>(bajty.size());
  state.counters["kB_per_min"] =
      static_cast<double>(bajty.size()) / 1000 / minut;
}

void BM_Overeni(benchmark::State &state) {
  const TZaznam &zaznam = dlouhaHra();
  for (auto _ : state) {
    const TOvereniZaznamu o = OverZaznam(zaznam);
    if (!o.souhlasi) {
      state.SkipWithError(qPrintable(TextDuvodu(*o.duvod)));
      break;
    }
    benchmark::DoNotOptimize(o.skore);
  }
  state.counters["steps_per_s"] =
      benchmark::Counter(static_cast<double>(zaznam.pocetKroku()),
                         benchmark::Counter::kIsIterationInvariantRate);
  velikost(state, zaznam);
}
BENCHMARK(BM_Overeni)->Unit(benchmark::kMillisecond);

void BM_Zapis(benchmark::State &state) {
  const TZaznam &zaznam = dlouhaHra();
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatZaznamu::Zapis(zaznam));
}
BENCHMARK(BM_Zapis)->Unit(benchmark::kMillisecond);

void BM_Cteni(benchmark::State &state) {
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(dlouhaHra());
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatZaznamu::Precti(bajty.data(), bajty.size()));
}
BENCHMARK(BM_Cteni)->Unit(benchmark::kMillisecond);

// Recording a step: appending the paddle's edge to the record.
void BM_PridejKrok(benchmark::State &state) {
  TZaznam zaznam;
  int x = 100;
  for (auto _ : state) {
    x = x == 400 ? 100 : x + (state.iterations() % 3 == 0 ? 4 : 0);
    zaznam.PridejKrok(x);
  }
  benchmark::DoNotOptimize(zaznam.pocetKroku());
}
BENCHMARK(BM_PridejKrok);

void BM_VelikostZeStopy(benchmark::State &state) {
  const TZaznam zaznam = hraZeStopy();
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatZaznamu::Zapis(zaznam));
  velikost(state, zaznam);
}
BENCHMARK(BM_VelikostZeStopy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
