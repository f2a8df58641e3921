// SPDX-License-Identifier: GPL-3.0-or-later
// Micro-benchmarks of the rules on the shipped data beside the executable:
// one ball step, one level load, a drag across the field, and a level cleared
// by autoplay.

#include "game/Hra.h"
#include "game/OknoHry.h"
#include "game/Plocha.h"
#include "storage/Cesty.h"
#include "tests/autopilot/Autopilot.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Cihlobij;

namespace {

// The rules need a GUI application for their pictures, but no screen. Made on
// first need and never destroyed: after main it would outlive Qt's globals.
void zajistiAplikaci() {
  if (QCoreApplication::instance())
    return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nazev[] = "cihlobij_bench";
  static char *argv[] = {nazev, nullptr};
  new QGuiApplication(argc, argv);
}

// A window that takes what the game writes and throws it away, as the tests'
// stand-in does; only errors are kept, to fail the benchmark with.
class TOknoLavice : public TOknoHry {
public:
  TPlocha &plocha() override { return plocha_; }
  void napisHodnotu(THodnota, int) override {}
  void ukazKonec(TKonecHry) override {}
  void dohrano() override {}
  void povolTlacitko(TTlacitko, bool) override {}
  void zamer(TTlacitko) override {}
  void ukazNaPoli(const TZpravaNaPoli &) override {}
  void beziMicek(bool) override {}
  void zprava(const QString &text) override { posledni = text; }
  void chyba(const QString &text) override { posledni = text; }

  TPlocha plocha_;
  QString posledni;
};

// A game with the given shipped level loaded, the ball halted at its start.
struct THraNaLevelu {
  explicit THraNaLevelu(int level) {
    zajistiAplikaci();
    QString chyba;
    hra = THra::Vytvor(okno, chyba);
    if (!hra) {
      okno.posledni = chyba;
      return;
    }
    hra->Level = level - 1;
    hra->DalsiLevel();
  }
  bool pripravena() const { return hra && hra->LevelVeHre(); }

  TOknoLavice okno;
  std::unique_ptr<THra> hra;
};

enum TScena : int { Let, Odraz, Zasah, Rozbiti };

// The first cell of the brick area (away from the walls) that fits the scene.
bool najdiBunku(THra &hra, TScena scena, int &sloupec, int &radek) {
  for (int c = 2; c < Sloupcu; ++c) {
    for (int r = 2; r < Radku - 2; ++r) {
      const int typ = hra.Cihla(c, r).Typ;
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
// chosen cell of level 11: an empty one, an indestructible brick, a four-hit
// brick hit once, or a brick broken. The ball and that brick are put back
// before each step, so every iteration is the same real step.
void BM_Krok(benchmark::State &state) {
  const auto scena = static_cast<TScena>(state.range(0));
  THraNaLevelu h(11);
  if (!h.pripravena()) {
    state.SkipWithError(qPrintable(h.okno.posledni));
    return;
  }
  THra &hra = *h.hra;
  hra.Rozjed();
  int c = 0;
  int r = 0;
  if (!najdiBunku(hra, scena, c, r)) {
    state.SkipWithError("level 11 has no such cell");
    return;
  }
  TKulicka &kulicka = *hra.Kulicka;
  Tcihla &cihla = hra.Cihla(c, r);
  const std::uint8_t zasahy = scena == Zasah ? 4 : 1;
  // The ball's leading top-right corner lands inside cell (c, r).
  const int L = (c - 1) * SirkaCihly + 20;
  const int T = (r - 1) * VyskaCihly + 14;
  const auto naPozici = [&] {
    kulicka.moveTo(L, T);
    kulicka.DX = ZakladniRychlost;
    kulicka.DY = -ZakladniRychlost;
    if (scena >= Zasah) {
      cihla.Zasahy = zasahy;
      cihla.setVisible(true);
      hra.ZbyvaCihel = 100;
    }
  };

  naPozici();
  kulicka.Krok();
  const bool odrazil = kulicka.DY > 0;
  if (odrazil != (scena != Let) || (scena == Rozbiti) == cihla.visible()) {
    state.SkipWithError("the step did not do what the scene expects");
    return;
  }
  for (auto _ : state) {
    naPozici();
    kulicka.Krok();
    benchmark::DoNotOptimize(kulicka.DY);
  }
  state.SetLabel(scena == Let     ? "empty cell"
                 : scena == Odraz ? "indestructible brick"
                 : scena == Zasah ? "four-hit brick, hit"
                                  : "brick broken");
}
BENCHMARK(BM_Krok)->DenseRange(Let, Rozbiti);

// Moving on to a shipped level from the one before: the old 272 bricks go, 272
// new ones come and every non-empty one loads its picture.
void BM_DalsiLevel(benchmark::State &state) {
  const int level = static_cast<int>(state.range(0));
  THraNaLevelu h(level);
  if (!h.pripravena()) {
    state.SkipWithError(qPrintable(h.okno.posledni));
    return;
  }
  THra &hra = *h.hra;
  for (auto _ : state) {
    hra.Level = level - 1;
    hra.DalsiLevel();
  }
  if (!hra.LevelVeHre())
    state.SkipWithError(qPrintable(h.okno.posledni));
  int cihel = 0;
  for (const auto &cihla : hra.Cihly)
    cihel += cihla->Typ != KodPrazdna;
  state.counters["pictures"] = cihel;
}
BENCHMARK(BM_DalsiLevel)
    ->Arg(1)
    ->Arg(6)
    ->Arg(11)
    ->Unit(benchmark::kMicrosecond);

// The pointer reported once across the whole field with a button held: the
// drag is walked pixel by pixel past level 11's 272 bricks, none of which
// takes a drag in play. The editor's grid is walked the same way.
void BM_Tah(benchmark::State &state) {
  THraNaLevelu h(11);
  if (!h.pripravena()) {
    state.SkipWithError(qPrintable(h.okno.posledni));
    return;
  }
  const TPlocha &plocha = h.okno.plocha_;
  for (auto _ : state)
    plocha.tahMysi(QPoint(0, 12), QPoint(SirkaPole - 1, 12), Qt::LeftButton);
}
BENCHMARK(BM_Tah)->Unit(benchmark::kMicrosecond);

// A data folder holding the pictures and the one level, so that clearing it
// ends the game at once instead of loading the next level into the timing.
class TJedenLevel {
public:
  explicit TJedenLevel(int level) : puvodni_(Cesty::Koren()) {
    const QDir zdroj(puvodni_);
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
    Cesty::NastavKoren(slozka_.path());
  }
  ~TJedenLevel() { Cesty::NastavKoren(puvodni_); }
  TJedenLevel(const TJedenLevel &) = delete;
  TJedenLevel &operator=(const TJedenLevel &) = delete;

private:
  QString puvodni_;
  QTemporaryDir slozka_;
};

// A whole shipped level cleared by the autopilot, steering before every step.
void BM_DohrajLevel(benchmark::State &state) {
  zajistiAplikaci();
  const int level = static_cast<int>(state.range(0));
  TJedenLevel data(level);
  double kroku = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<THraNaLevelu>(level);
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
