// SPDX-License-Identifier: GPL-3.0-or-later
// How long a newcomer keeps a ball in play at each pace. Whole games from
// level 1 on the shipped levels are played by the rules alone, step by step,
// by a person whose pointer follows the ball late: before every step the
// pointer's x is where the ball's centre was a reaction time ago (drawn per
// game, 80 to 120 ms), plus where on the paddle the person aims (drawn afresh
// for every return of the ball, within 10 px of its centre: nobody meets the
// ball at the same point every time). Under "Klasické" the paddle's left edge
// follows the pointer, so the person keeps it half a paddle left of the ball
// they see; under "Plynulé" the paddle centres on it. The pointer's y stays at
// 590, below the paddle's picture, where "Klasické" lets it steer. The pace
// only decides how many steps the reaction time is, round(reaction /
// interval); every pace and steering plays the same people, each game to its
// end or to 30 minutes of play.
//
// Usage: cihlobij_zpozdeny_hrac

#include "rules/OvladaniPlosiny.h"
#include "rules/Partie.h"
#include "rules/ZdrojLevelu.h"
#include "storage/Cesty.h"
#include "storage/LevelSoubor.h"
#include "storage/ObrazkyHry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

using namespace Cihlobij;
using namespace std::chrono_literals;
using std::chrono::microseconds;

namespace {

constexpr int HerNaRadek = 100; // games per pace and steering
constexpr microseconds NejkratsiReakce = 80ms;
constexpr microseconds NejdelsiReakce = 120ms;
constexpr int RozptylMireni = 10; // px either side of the paddle's centre
constexpr int YUkazatele = 590;   // px: below the paddle, inside the field
constexpr microseconds NejdelsiHra = 30min;
constexpr std::uint32_t Semeno = 1;
constexpr std::array<microseconds, 4> Intervaly{20ms, 15625us, 10ms, 5ms};
constexpr std::array<TOvladaniPlosiny, 2> Ovladani{TOvladaniPlosiny::Klasicke,
                                                   TOvladaniPlosiny::Plynule};

// The shipped levels only, read once: a player's own levels in the home
// folder of whoever runs this must not change the figures.
class TDodaneLevely : public TZdrojLevelu {
public:
  // From the data folder; false, with why, when a level cannot be read or
  // there is none.
  bool NactiVse(const QString &slozkaDat, QString &chyba) {
    const QDir slozka(Cesty::Cesta(slozkaDat, u"maps"));
    for (int cislo = 1;; ++cislo) {
      const QString soubor =
          slozka.filePath(QStringLiteral("level_%1.map").arg(cislo));
      if (!QFile::exists(soubor))
        break;
      const TVysledek<TMapa> level = LevelSoubor::Cti(soubor);
      if (!level) {
        chyba = level.chyba().text;
        return false;
      }
      levely_.push_back(*level);
    }
    if (levely_.empty())
      chyba = QStringLiteral("no level_1.map in ") + slozka.path();
    return !levely_.empty();
  }
  bool Existuje(int level) const override {
    return level >= 1 && level <= static_cast<int>(levely_.size());
  }
  std::optional<TMapa> Nacti(int level) override {
    return levely_[static_cast<std::size_t>(level - 1)];
  }

private:
  std::vector<TMapa> levely_;
};

struct TRozmery {
  int sirkaMicku = 0;
  int vyskaMicku = 0;
  int sirkaPlosiny = 0;
  int vyskaPlosiny = 0;
};

// What one person brings to a game.
struct TClovek {
  microseconds reakce;
  std::uint32_t semeno; // of where they aim, return by return
};

// A figure known exactly, or only as a least value: the time of a ball still
// in play when the game stopped, or of a game stopped at NejdelsiHra.
struct THodnota {
  double hodnota = 0;
  bool aspon = false;
};

struct TVysledekHry {
  long kroku = 0;
  int cihel = 0; // bricks broken
  // Steps each ball was in play; the last one's is only a least value unless
  // it was lost.
  std::vector<long> micky;
  bool posledniZtracen = false;
  bool vyhra = false;
  bool omezena = false; // stopped at NejdelsiHra
};

int krokuReakce(microseconds reakce, microseconds interval) {
  return static_cast<int>((reakce + interval / 2) / interval);
}

TVysledekHry hraj(TDodaneLevely &levely, const TRozmery &r,
                  TOvladaniPlosiny ovladani, microseconds interval,
                  const TClovek &clovek) {
  const long nejvice = NejdelsiHra / interval;
  TPartie partie(r.sirkaMicku, r.vyskaMicku, r.sirkaPlosiny, r.vyskaPlosiny);
  partie.NovaHra();
  DodejLevely(partie, levely);
  // The ball's centre over the last steps: the oldest is what the person
  // sees now.
  std::vector<int> videno(
      static_cast<std::size_t>(krokuReakce(clovek.reakce, interval)) + 1);
  std::mt19937 generator(clovek.semeno);
  std::uniform_int_distribution<int> noveMireni(-RozptylMireni, RozptylMireni);
  // px right of the paddle's centre that the person aims the ball at
  int mireni = noveMireni(generator);
  TVysledekHry v;
  long veHre = 0;
  while (partie.levelVeHre() && v.kroku < nejvice) {
    const TObdelnik &micek = partie.pole().micek();
    const int stred = micek.x + micek.w / 2;
    if (!partie.bezi()) {
      // The person has been looking at the halted ball: they see it where it
      // is.
      partie.Rozjed();
      std::ranges::fill(videno, stred);
    }
    videno[static_cast<std::size_t>(v.kroku) % videno.size()] = stred;
    const int x =
        videno[static_cast<std::size_t>(v.kroku + 1) % videno.size()] + mireni;
    if (ovladani == TOvladaniPlosiny::Klasicke)
      partie.PohybMysi(x - r.sirkaPlosiny / 2, YUkazatele);
    else
      partie.PohybMysiPlynule(x);
    TUdalosti udalosti = partie.Krok();
    udalosti.pridej(DodejLevely(partie, levely));
    ++v.kroku;
    ++veHre;
    for (const TUdalost &u : udalosti) {
      if (u.druh == TDruhUdalosti::CihlaRozbita)
        ++v.cihel;
      if (u.druh == TDruhUdalosti::Plosina)
        mireni = noveMireni(generator);
      if (u.druh == TDruhUdalosti::MicekZtracen) {
        v.micky.push_back(veHre);
        veHre = 0;
      }
    }
  }
  v.posledniZtracen = veHre == 0;
  if (veHre > 0)
    v.micky.push_back(veHre);
  v.vyhra = partie.stav() == TStavHry::Vyhra;
  v.omezena = partie.levelVeHre();
  return v;
}

// Linear between the nearest ranks, as most statistics tools do. It is a
// least value when a least value lies at or below the ranks it is taken
// from: the true figures can only be greater, and so can their quantile.
THodnota kvantil(const std::vector<THodnota> &serazene, double q) {
  if (serazene.empty())
    return {};
  const double poloha = q * static_cast<double>(serazene.size() - 1);
  const auto dolni = static_cast<std::size_t>(poloha);
  const std::size_t horni = std::min(dolni + 1, serazene.size() - 1);
  const double podil = poloha - static_cast<double>(dolni);
  const bool aspon = std::any_of(serazene.begin(), serazene.begin() + horni + 1,
                                 [](const THodnota &h) { return h.aspon; });
  return {serazene[dolni].hodnota +
              podil * (serazene[horni].hodnota - serazene[dolni].hodnota),
          aspon};
}

// The 10th percentile, the median and the 90th, each in a column of `sirka`.
void vypisRozlozeni(std::vector<THodnota> hodnoty, int sirka, int desetinnych) {
  std::ranges::sort(hodnoty, {}, &THodnota::hodnota);
  for (double q : {0.1, 0.5, 0.9}) {
    const THodnota k = kvantil(hodnoty, q);
    char text[32];
    std::snprintf(text, sizeof text, "%s%.*f", k.aspon ? ">=" : "", desetinnych,
                  k.hodnota);
    std::printf(" %*s", sirka, text);
  }
  std::printf("  ");
}

double sekund(long kroku, microseconds interval) {
  return static_cast<double>(kroku) * static_cast<double>(interval.count()) /
         1e6;
}

void radek(TDodaneLevely &levely, const TRozmery &r, TOvladaniPlosiny ovladani,
           microseconds interval, const std::vector<TClovek> &lide) {
  std::vector<THodnota> micky;
  std::vector<THodnota> hry;
  std::vector<THodnota> cihly;
  int ztraceno = 0;
  double veHre = 0; // seconds of play, all balls together
  int vyher = 0;
  int omezenych = 0;
  for (const TClovek &clovek : lide) {
    const TVysledekHry v = hraj(levely, r, ovladani, interval, clovek);
    for (std::size_t i = 0; i < v.micky.size(); ++i) {
      const bool ztracen = i + 1 < v.micky.size() || v.posledniZtracen;
      micky.push_back({sekund(v.micky[i], interval), !ztracen});
      veHre += micky.back().hodnota;
      ztraceno += ztracen ? 1 : 0;
    }
    hry.push_back({sekund(v.kroku, interval), v.omezena});
    cihly.push_back({static_cast<double>(v.cihel), v.omezena});
    vyher += v.vyhra ? 1 : 0;
    omezenych += v.omezena ? 1 : 0;
  }
  const double ms = static_cast<double>(interval.count()) / 1000;
  std::printf("%7.3f %6.1f  %-8s %2d-%-2d %4d %4zu ", ms, 1000 / ms,
              ovladani == TOvladaniPlosiny::Klasicke ? "Klasicke" : "Plynule",
              krokuReakce(NejkratsiReakce, interval),
              krokuReakce(NejdelsiReakce, interval), ztraceno,
              micky.size() - static_cast<std::size_t>(ztraceno));
  if (ztraceno > 0)
    std::printf("%8.1f ", veHre / ztraceno);
  else
    std::printf("%8s ", "-");
  vypisRozlozeni(micky, 9, 1);
  vypisRozlozeni(hry, 9, 1);
  vypisRozlozeni(cihly, 6, 0);
  std::printf("%4d %4d\n", vyher, omezenych);
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication aplikace(argc, argv);
  const QString slozkaDat =
      Cesty::SlozkaDat(QCoreApplication::applicationDirPath());
  TObrazkyHry obrazky(slozkaDat);
  TDodaneLevely levely;
  const TVysledek<void> nacteno = obrazky.NactiMicekAPlosinu();
  QString chyba = nacteno ? QString() : nacteno.chyba().text;
  if (!nacteno || !levely.NactiVse(slozkaDat, chyba)) {
    std::fprintf(stderr, "%s\n", qPrintable(chyba));
    return 1;
  }
  const TRozmery r{obrazky.micek().width(), obrazky.micek().height(),
                   obrazky.plosina().width(), obrazky.plosina().height()};
  if (YUkazatele < HorniPlosiny + r.vyskaPlosiny || YUkazatele >= VyskaPole) {
    std::fprintf(stderr, "the pointer at y = %d is not below the paddle\n",
                 YUkazatele);
    return 1;
  }

  std::mt19937 generator(Semeno);
  std::uniform_int_distribution<microseconds::rep> reakce(
      NejkratsiReakce.count(), NejdelsiReakce.count());
  std::vector<TClovek> lide;
  for (int i = 0; i < HerNaRadek; ++i)
    lide.push_back({microseconds(reakce(generator)),
                    static_cast<std::uint32_t>(generator())});

  std::printf("A person whose pointer follows the ball's centre as it was "
              "%lld-%lld ms ago,\naiming within %d px of the paddle's centre, "
              "pointer y = %d; %d games a row,\nfrom level 1 to the end or "
              "%lld min of play.\n\n",
              static_cast<long long>(NejkratsiReakce / 1ms),
              static_cast<long long>(NejdelsiReakce / 1ms), RozptylMireni,
              YUkazatele, HerNaRadek,
              static_cast<long long>(NejdelsiHra / 1min));
  std::printf(
      "  step  steps  steering  lag   balls   play s      seconds a ball"
      "                 seconds a game           bricks a game"
      "        games\n"
      "    ms     /s           steps lost  on  a loss       p10    median"
      "       p90        p10    median       p90     p10 median"
      "    p90   won  cap\n");
  for (microseconds interval : Intervaly)
    for (TOvladaniPlosiny ovladani : Ovladani)
      radek(levely, r, ovladani, interval, lide);
  std::printf(
      "\nlag: the reaction time in steps. on: balls still in play when the "
      "game\nstopped. play s a loss: seconds of play, every ball's together, "
      "per ball lost.\n>=: at least, as a ball still in play or a game "
      "stopped at the cap counts\nonly as far as it got.\n");
  return 0;
}
