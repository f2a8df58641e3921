// SPDX-License-Identifier: GPL-3.0-or-later
// The figures the shipped levels are ordered by, from easy to hard: for every
// level_N.txt in a folder (data/levels unless one is given), the autopilot's
// steps to clear it, median over several seeds, and the share of its bricks
// only a bank shot reaches; the level's figure is that median times one plus
// that share. Also what would make a level unfit to ship: bricks sealed in,
// or paths round the indestructible bricks that never come down. Exits with
// 2 when the levels are not in order or one is unfit. Usage:
//   cihlobij_obtiznost_levelu [FOLDER]

#include "AplikaceBezObrazovky.h"
#include "RozborLevelu.h"
#include "TichyPosluchac.h"
#include "data/TextLevelu.h"
#include "game/Hra.h"
#include "storage/Cesty.h"
#include "storage/LevelSoubor.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/Autopilot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

using namespace Cihlobij;

namespace {

// Seeds of the autopilot: where on the paddle it takes the ball.
constexpr int Semen = 9;
// Steps a level may take before it counts as not cleared.
constexpr long MezKroku = 1'000'000;

struct TLevel {
  QString nazev;
  TMapa kody{};
  TRozborLevelu rozbor;
  std::vector<long> kroku; // per seed; -1 not cleared
  int ztraceno = 0;        // balls lost over all seeds
  long median = 0;
  double obtiznost = 0;
};

// "# Level N: Name" gives the name.
QString nazev(const QByteArray &text) {
  const QByteArray prvni = text.left(text.indexOf('\n')).trimmed();
  const qsizetype dvojtecka = prvni.indexOf(':');
  return QString::fromUtf8(dvojtecka < 0 ? prvni : prvni.mid(dvojtecka + 1))
      .trimmed();
}

bool nactiLevely(const QDir &slozka, std::vector<TLevel> &levely) {
  for (int cislo = 1;; ++cislo) {
    QFile soubor(slozka.filePath(QStringLiteral("level_%1.txt").arg(cislo)));
    if (!soubor.open(QIODevice::ReadOnly))
      return !levely.empty();
    const QByteArray text = soubor.readAll();
    const TNactenaMrizka mrizka = TextLevelu::Cti(text, soubor.fileName());
    if (mrizka.chyba != TChybaMrizky::Zadna) {
      std::fprintf(stderr, "%s\n", qPrintable(mrizka.popis));
      return false;
    }
    levely.push_back({nazev(text), mrizka.kody, {}, {}, 0, 0, 0});
  }
}

// A data folder with the built pictures and the levels as level files.
bool pripravData(const QTemporaryDir &cil, const std::vector<TLevel> &levely) {
  const QDir zdroj(DataProgramu());
  const QDir data(cil.path());
  if (!data.mkpath(QStringLiteral("images")) ||
      !data.mkpath(QStringLiteral("maps")))
    return false;
  for (const QString &obrazek :
       QDir(zdroj.filePath(QStringLiteral("images"))).entryList(QDir::Files))
    if (!QFile::copy(zdroj.filePath(QStringLiteral("images/") + obrazek),
                     data.filePath(QStringLiteral("images/") + obrazek)))
      return false;
  for (std::size_t i = 0; i < levely.size(); ++i) {
    QFile mapa(data.filePath(QStringLiteral("maps/level_%1.map").arg(i + 1)));
    if (!mapa.open(QIODevice::WriteOnly) ||
        mapa.write(LevelSoubor::Zapis(levely[i].kody)) != VelikostLevelu)
      return false;
  }
  return true;
}

// Plays the level once per seed; false if the game cannot be made.
bool hraj(const TUlozisteLevelu &levely, int cislo, TLevel &level) {
  for (int semeno = 1; semeno <= Semen; ++semeno) {
    TTichyPosluchac posluchac;
    QString chyba;
    auto hra = THra::Vytvor(posluchac, levely, chyba);
    if (!hra) {
      std::fprintf(stderr, "%s\n", qPrintable(chyba));
      return false;
    }
    hra->NovaHra(cislo);
    if (!hra->partie().levelVeHre()) {
      std::fprintf(stderr, "%s\n", qPrintable(posluchac.posledni));
      return false;
    }
    if (semeno == 1) {
      const TPole &pole = hra->partie().pole();
      level.rozbor =
          RozborLevelu::Rozeber(level.kody, pole.micek().w, pole.micek().h,
                                pole.plosina().w, pole.plosina().h);
    }
    TAutopilot autopilot(*hra, static_cast<std::uint32_t>(semeno));
    level.kroku.push_back(autopilot.DohrajLevel(MezKroku));
    level.ztraceno += ZivotyNaZacatku - hra->partie().zivoty();
  }
  std::vector<long> serazene = level.kroku;
  std::sort(serazene.begin(), serazene.end());
  level.median = serazene[serazene.size() / 2];
  level.obtiznost =
      static_cast<double>(level.median) * (1.0 + level.rozbor.podilOdrazem());
  return true;
}

// Each level's place when ordered by its figure, from 1.
std::vector<std::size_t> mista(const std::vector<TLevel> &levely) {
  std::vector<std::size_t> poradi(levely.size());
  std::iota(poradi.begin(), poradi.end(), 0);
  std::stable_sort(poradi.begin(), poradi.end(),
                   [&](std::size_t a, std::size_t b) {
                     return levely[a].obtiznost < levely[b].obtiznost;
                   });
  std::vector<std::size_t> misto(levely.size());
  for (std::size_t k = 0; k < poradi.size(); ++k)
    misto[poradi[k]] = k + 1;
  return misto;
}

bool dohran(const TLevel &l) {
  return std::none_of(l.kroku.begin(), l.kroku.end(),
                      [](long k) { return k < 0; });
}

bool zdravy(const TLevel &l) {
  return dohran(l) && l.rozbor.uzavrenych == 0 && l.rozbor.pasti == 0;
}

void vypisRadek(std::size_t cislo, const TLevel &l, std::size_t misto) {
  std::printf("%3zu  %-28s %6d %4.0f%% %6d %6ld %7ld %7ld %5d %9.0f %5zu%s\n",
              cislo, qPrintable(l.nazev.left(28)), l.rozbor.cihel,
              100.0 * l.rozbor.podilOdrazem(), l.rozbor.uzavrenych,
              l.rozbor.pasti, l.median,
              *std::max_element(l.kroku.begin(), l.kroku.end()), l.ztraceno,
              l.obtiznost, misto, dohran(l) ? "" : "  NOT CLEARED");
}

// Where an unfit level's trouble lies: 's' a brick sealed in, 'o' a cell a
// path that never comes down crosses.
void vypisPotize(std::size_t cislo, const TLevel &l) {
  std::printf("\nlevel %zu:\n", cislo);
  for (int radek = 1; radek <= Radku; ++radek) {
    for (int sloupec = 1; sloupec <= Sloupcu; ++sloupec) {
      const int b = IndexBunky(sloupec, radek);
      const int kod = l.kody[b];
      std::putchar(Rozbitelna(kod) && !l.rozbor.otevrena[b] ? 's'
                   : l.rozbor.bunkyPasti[b]                 ? 'o'
                   : kod == KodPrazdna                      ? '.'
                                       : static_cast<char>('0' + kod));
    }
    std::putchar('\n');
  }
}

} // namespace

int main(int argc, char *argv[]) {
  ZajistiAplikaci();
  const QDir slozka(argc > 1 ? QFile::decodeName(argv[1])
                             : QStringLiteral(CIHLOBIJ_SLOZKA_LEVELU));
  std::vector<TLevel> levely;
  if (!nactiLevely(slozka, levely)) {
    std::fprintf(stderr, "no level_1.txt in %s\n",
                 qPrintable(slozka.absolutePath()));
    return 1;
  }
  QTemporaryDir data;
  if (!data.isValid() || !pripravData(data, levely)) {
    std::fprintf(stderr, "cannot lay out the levels in %s\n",
                 qPrintable(data.path()));
    return 1;
  }
  const TUlozisteLevelu ulozene(data.path(), Cesty::SlozkaHrace());
  for (std::size_t i = 0; i < levely.size(); ++i)
    if (!hraj(ulozene, static_cast<int>(i + 1), levely[i]))
      return 1;

  const std::vector<std::size_t> misto = mista(levely);
  std::printf("%3s  %-28s %6s %5s %6s %6s %7s %7s %5s %9s %5s\n", "N", "name",
              "bricks", "bank", "sealed", "traps", "median", "max", "lost",
              "figure", "rank");
  bool vporadku = true;
  bool zdrave = true;
  long celkem = 0;
  for (std::size_t i = 0; i < levely.size(); ++i) {
    vypisRadek(i + 1, levely[i], misto[i]);
    vporadku = vporadku && misto[i] == i + 1;
    zdrave = zdrave && zdravy(levely[i]);
    celkem += levely[i].median;
  }
  for (std::size_t i = 0; i < levely.size(); ++i)
    if (levely[i].rozbor.uzavrenych != 0 || levely[i].rozbor.pasti != 0)
      vypisPotize(i + 1, levely[i]);
  std::printf("\nsum of medians: %ld steps; %s; %s\n", celkem,
              vporadku ? "in order of difficulty"
                       : "NOT in order (rank is the place by figure)",
              zdrave ? "every level clearable, no traps"
                     : "SOME LEVEL IS UNFIT TO SHIP");
  return vporadku && zdrave ? 0 : 2;
}
