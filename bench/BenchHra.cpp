// SPDX-License-Identifier: GPL-3.0-or-later
// Micro-benchmarks of the game on the shipped data beside the executable:
// one ball step as the timer's tick takes it, one level load, and a level
// cleared by autoplay.

#include "AplikaceBezObrazovky.h"
#include "TichyPosluchac.h"
#include "game/Hra.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/Krokovac.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

using namespace Cihlobij;

namespace {

// Shipped levels by number: Heart (38 bricks of one kind), Smiling face, and
// Castle (154 cells, every kind of cell away from the walls).
constexpr int Srdce = 11;
constexpr int Oblicej = 33;
constexpr int Hrad = 48;

// A game with the given shipped level loaded, the ball halted at its start.
struct THraNaLevelu {
  explicit THraNaLevelu(int level, QString slozkaDat = DataProgramu())
      : levely(std::move(slozkaDat), Cesty::SlozkaHrace()) {
    QString chyba;
    hra = THra::Vytvor(okno, levely, chyba);
    if (!hra) {
      okno.posledni = chyba;
      return;
    }
    hra->NovaHra(level);
  }
  bool pripravena() const {
    return hra && hra->partie().levelVeHre() && okno.posledni.isEmpty();
  }

  TUlozisteLevelu levely;
  TTichyPosluchac okno;
  std::unique_ptr<THra> hra;
};

enum TScena : int { Let, Odraz, Zasah, Rozbiti };

// The first cell of the brick area (away from the walls) that fits the scene.
bool najdiBunku(const TPole &pole, TScena scena, int &sloupec, int &radek) {
  for (int c = 2; c < Sloupcu; ++c) {
    for (int r = 2; r < Radku - 2; ++r) {
      const int typ = pole.bunka(c, r).kod;
      const bool hodi = scena == Let     ? typ == KodPrazdna
                        : scena == Odraz ? typ == KodNeznicitelna
                        : scena == Zasah
                            ? typ == KodCtyriRany
                            : Rozbitelna(typ) && typ != KodCtyriRany;
      if (hodi) {
        sloupec = c;
        radek = r;
        return true;
      }
    }
  }
  return false;
}

// One step of a ball rising to the right whose next position is probed in one
// chosen cell of Castle: an empty one, an indestructible brick, a four-hit
// brick hit once, or a brick broken. The step is the game's: a timer tick
// with one step due, its events told to a listener. The whole field, ball
// and bricks, is put back before each step, so every iteration is the same
// real step; BM_VraceniPole is that putting back alone, to subtract.
void BM_Krok(benchmark::State &state) {
  const auto scena = static_cast<TScena>(state.range(0));
  THraNaLevelu h(Hrad);
  if (!h.pripravena()) {
    state.SkipWithError(qPrintable(h.okno.posledni));
    return;
  }
  THra &hra = *h.hra;
  TKrokovac krokovac(hra);
  hra.Rozjed();
  const TPole &pole = hra.partie().pole();
  int c = 0;
  int r = 0;
  if (!najdiBunku(pole, scena, c, r)) {
    state.SkipWithError("Castle has no such cell");
    return;
  }
  // The ball's leading top-right corner lands inside cell (c, r).
  hra.poleKUprave().PolozMicek((c - 1) * SirkaCihly + 20,
                               (r - 1) * VyskaCihly + 14, ZakladniRychlost,
                               -ZakladniRychlost);
  const TPole vychozi = pole;

  krokovac.Krok();
  const bool odrazil = pole.dy() > 0;
  if (odrazil != (scena != Let) ||
      (scena != Let && (scena == Rozbiti) == pole.bunka(c, r).pevna())) {
    state.SkipWithError("the step did not do what the scene expects");
    return;
  }
  for (auto _ : state) {
    hra.poleKUprave() = vychozi;
    benchmark::DoNotOptimize(krokovac.Krok());
  }
  state.SetLabel(scena == Let     ? "empty cell"
                 : scena == Odraz ? "indestructible brick"
                 : scena == Zasah ? "four-hit brick, hit"
                                  : "brick broken");
}
BENCHMARK(BM_Krok)->DenseRange(Let, Rozbiti);

// The field of Castle put back, as before each step above.
void BM_VraceniPole(benchmark::State &state) {
  THraNaLevelu h(Hrad);
  if (!h.pripravena()) {
    state.SkipWithError(qPrintable(h.okno.posledni));
    return;
  }
  const TPole vychozi = h.hra->partie().pole();
  for (auto _ : state) {
    h.hra->poleKUprave() = vychozi;
    benchmark::DoNotOptimize(h.hra->partie().pole().micek().x);
  }
}
BENCHMARK(BM_VraceniPole);

// A new game on a shipped level: its 272 cells laid out and every code it
// uses gets its picture read.
void BM_NovyLevel(benchmark::State &state) {
  const int level = static_cast<int>(state.range(0));
  THraNaLevelu h(level);
  if (!h.pripravena()) {
    state.SkipWithError(qPrintable(h.okno.posledni));
    return;
  }
  THra &hra = *h.hra;
  for (auto _ : state)
    hra.NovaHra(level);
  if (!hra.partie().levelVeHre())
    state.SkipWithError(qPrintable(h.okno.posledni));
  int cihel = 0;
  for (int s = 1; s <= Sloupcu; ++s)
    for (int r = 1; r <= Radku; ++r)
      cihel += hra.partie().pole().bunka(s, r).kod != KodPrazdna;
  state.counters["bricks"] = cihel;
}
BENCHMARK(BM_NovyLevel)
    ->Arg(Srdce)
    ->Arg(Oblicej)
    ->Arg(Hrad)
    ->Unit(benchmark::kMicrosecond);

// A data folder holding the pictures and the one level, so that clearing it
// ends the game at once instead of loading the next level into the timing.
class TJedenLevel {
public:
  explicit TJedenLevel(int level) {
    const QDir zdroj(DataProgramu());
    const QDir cil(slozka_.path());
    cil.mkpath(QStringLiteral("images"));
    cil.mkpath(QStringLiteral("maps"));
    const QStringList obrazky =
        QDir(zdroj.filePath(QStringLiteral("images"))).entryList(QDir::Files);
    for (const QString &soubor : obrazky)
      QFile::copy(zdroj.filePath(QStringLiteral("images/") + soubor),
                  cil.filePath(QStringLiteral("images/") + soubor));
    const QString mapa = QStringLiteral("maps/level_%1.map").arg(level);
    QFile::copy(zdroj.filePath(mapa), cil.filePath(mapa));
  }
  QString slozka() const { return slozka_.path(); }

private:
  QTemporaryDir slozka_;
};

// A whole shipped level cleared by the autopilot, steering before every step.
void BM_DohrajLevel(benchmark::State &state) {
  ZajistiAplikaci();
  const int level = static_cast<int>(state.range(0));
  TJedenLevel data(level);
  double kroku = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<THraNaLevelu>(level, data.slozka());
    if (!h->pripravena()) {
      state.SkipWithError(qPrintable(h->okno.posledni));
      break;
    }
    TAutopilot autopilot(*h->hra, static_cast<std::uint32_t>(level));
    state.ResumeTiming();
    const long n = autopilot.DohrajLevel(500'000);
    state.PauseTiming();
    if (n < 0) {
      state.SkipWithError("level not cleared");
      break;
    }
    kroku += static_cast<double>(n);
    h.reset();
    state.ResumeTiming();
  }
  state.counters["steps_per_s"] =
      benchmark::Counter(kroku, benchmark::Counter::kIsRate);
  state.counters["steps"] =
      benchmark::Counter(kroku, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DohrajLevel)->DenseRange(1, 12)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
