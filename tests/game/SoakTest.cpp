// SPDX-License-Identifier: GPL-3.0-or-later
// A long autoplay over every shipped level, missing the ball now and then,
// with the game's bookkeeping and the ball's whereabouts checked after every
// single step.

#include "Pripravky.h"
#include "game/OknoNaZkousku.h"

#include "game/Hra.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/Krokovac.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

using namespace Cihlobij;

constexpr long KrokuCelkem = 1'000'000;
// Four balls a game then last about four times this many paddle contacts:
// long enough to clear a level now and then, short enough to lose many games.
constexpr int MinoutKazdy = 40;
// Over five times the most any shipped level takes the autopilot (92 022
// steps, cihlobij_obtiznost_levelu): a ball caught in a loop that never meets
// the paddle runs into it.
constexpr long NejdelVLevelu = 500'000;

// Sideways the ball always moves by the base speed; the paddle's tilts make
// its vertical speed one less or one more.
constexpr int BokemZaKrok = ZakladniRychlost;
constexpr int NejvyseSvisle = ZakladniRychlost + 1;

class TDozor {
public:
  TDozor(const THra &hra, const TOknoNaZkousku &okno)
      : partie_(hra.partie()), okno_(okno) {}

  // A new game was started: forget the bricks and score of the previous one.
  bool NovaHra() {
    zniceno_ = 0;
    level_ = partie_.level();
    ++her;
    return Zapamatuj();
  }

  // After one step: false, with the failure reported, when a rule broke.
  bool PoKroku(long krok) {
    krok_ = krok;
    if (partie_.level() != level_) {
      if (partie_.level() != level_ + 1)
        return Chyba("the level jumped from ", level_, " to ", partie_.level());
      // The step that breaks a level's last brick lays out the next level,
      // so that brick is seen going only through the bricks being replaced.
      if (ukazano_ != 1)
        return Chyba("a level was left with ", ukazano_, " bricks shown");
      ++zniceno_;
      ++vycisteno;
      level_ = partie_.level();
      return Zapamatuj() && Obecne();
    }
    if (partie_.level() >= 1) {
      int ukazano = 0;
      for (int k = 0; k < PocetBunek; ++k) {
        const TBunka &cihla = bunka(k);
        const bool ted = ukazana(cihla);
        if (ukazana_[k] && !ted) {
          if (cihla.zasahy != 0)
            return Chyba("brick ", k, " hidden with hits left");
          ++zniceno_;
        } else if (!ukazana_[k] && ted) {
          return Chyba("brick ", k, " came back");
        }
        ukazana_[k] = ted;
        ukazano += ted;
      }
      ukazano_ = ukazano;
    }
    return Obecne();
  }

  int her = 0;
  int vycisteno = 0;
  int minLeft = SirkaPole, maxLeft = 0, minTop = VyskaPole, maxDole = 0;

private:
  // Cell k of the column-major grid.
  const TBunka &bunka(int k) const {
    return partie_.pole().bunka(k / Radku + 1, k % Radku + 1);
  }
  static bool ukazana(const TBunka &cihla) {
    return cihla.pevna() && Rozbitelna(cihla.kod);
  }

  bool Zapamatuj() {
    ukazano_ = 0;
    ukazana_.fill(false);
    if (partie_.level() < 1)
      return true;
    for (int k = 0; k < PocetBunek; ++k) {
      ukazana_[k] = ukazana(bunka(k));
      ukazano_ += ukazana_[k];
    }
    return true;
  }

  // What holds after every step, whatever happened in it.
  bool Obecne() {
    const TPole &pole = partie_.pole();
    if (pole.zbyvaCihel() != ukazano_)
      return Chyba("zbyvaCihel is ", pole.zbyvaCihel(), " but ", ukazano_,
                   " breakable bricks are shown");
    if (partie_.skore() != BodyZaCihlu * zniceno_)
      return Chyba("score ", partie_.skore(), " after ", zniceno_,
                   " bricks destroyed");
    if (okno_.hodnota(THodnota::Skore) != QString::number(partie_.skore()))
      return Chyba("the label shows score ",
                   okno_.hodnota(THodnota::Skore).toStdString());
    if (partie_.stav() != TStavHry::Konec && partie_.zivoty() < 0)
      return Chyba("playing on with ", partie_.zivoty(), " lives");

    const TObdelnik &k = pole.micek();
    if (std::abs(pole.dx()) != BokemZaKrok ||
        std::abs(pole.dy()) < NejvyseSvisle - 2 ||
        std::abs(pole.dy()) > NejvyseSvisle)
      return Chyba("the ball moves by ", pole.dx(), ", ", pole.dy());

    // Where the walls let the ball be (rules/Pole.cpp). A contact found later
    // in a step replaces the wall's: a row-1 brick turns the ball sideways
    // only while its leading corner is less than a brick's height above the
    // field; past a side wall an outer-column brick it can still probe, the
    // paddle or a top corner push it a step further, so it stays within a
    // brick width, its own width and four steps of the left wall and four
    // steps of the right one. In play the bottom loses the ball; the last
    // ball still makes its step.
    const int nejmeneLeft = -(SirkaCihly + k.w + 4 * BokemZaKrok);
    const int nejviceLeft = SirkaPole + 4 * BokemZaKrok;
    const int nejmeneTop = -(VyskaCihly - 1);
    const int nejviceDole =
        VyskaPole + (partie_.stav() == TStavHry::Konec ? NejvyseSvisle : 0);
    const int dole = k.dolni();
    if (k.x < nejmeneLeft || k.x > nejviceLeft || k.y < nejmeneTop ||
        dole > nejviceDole)
      return Chyba("the ball is at ", k.x, ", ", k.y);
    minLeft = std::min(minLeft, k.x);
    maxLeft = std::max(maxLeft, k.x);
    minTop = std::min(minTop, k.y);
    maxDole = std::max(maxDole, dole);
    return true;
  }

  template <typename... Casti> bool Chyba(const Casti &...casti) {
    const TPole &pole = partie_.pole();
    ::testing::Message zprava;
    zprava << "step " << krok_ << ", game " << her << ", level "
           << partie_.level() << ": ";
    (zprava << ... << casti);
    zprava << " (ball " << pole.micek().x << "," << pole.micek().y << " moving "
           << pole.dx() << "," << pole.dy() << "; score " << partie_.skore()
           << ", " << pole.zbyvaCihel() << " left, " << partie_.zivoty()
           << " lives)";
    ADD_FAILURE() << zprava;
    return false;
  }

  const TPartie &partie_;
  const TOknoNaZkousku &okno_;
  long krok_ = 0;
  int level_ = 0;
  int zniceno_ = 0; // breakable bricks destroyed in this game
  int ukazano_ = 0;
  std::array<bool, PocetBunek> ukazana_{};
};

TEST(Vytrvalost,
     AMillionStepsOverEveryShippedLevelKeepScoreBricksAndBallInBounds) {
  const TUlozisteLevelu levely = LevelyProgramu();
  const int pocet = static_cast<int>(
      QDir(levely.SlozkaDodanych())
          .entryList({QStringLiteral("level_*.map")}, QDir::Files)
          .size());
  ASSERT_GE(pocet, 1) << "shipped levels in "
                      << levely.SlozkaDodanych().toStdString();

  TOknoNaZkousku okno;
  QString chyba;
  auto hra = THra::Vytvor(okno, levely, chyba);
  ASSERT_TRUE(hra) << chyba.toStdString();
  okno.hra = hra.get();
  const TPartie &partie = hra->partie();
  // A taller ball could bounce off the bottom and creep past a side wall at
  // every corner, outside the bounds checked below.
  ASSERT_LE(partie.pole().micek().h, VyskaPole - HraniceZtraty - NejvyseSvisle);
  TKrokovac krokovac(*hra);
  TAutopilot autopilot(*hra);
  autopilot.setMinoutKazdy(MinoutKazdy);
  TDozor dozor(*hra, okno);

  // Each new game starts at the level after the one the last game ended on,
  // so every level gets its turn however far a game gets.
  std::vector<bool> hrane(pocet + 2);
  int zacatek = 1;
  long odZmeny = 0;
  int levelZmeny = 0;
  int ztraceno = 0;
  for (long krok = 1; krok <= KrokuCelkem; ++krok) {
    if (!partie.levelVeHre()) {
      hra->NovaHra(zacatek);
      ASSERT_TRUE(partie.levelVeHre()) << okno.chyby.join(' ').toStdString();
      ASSERT_TRUE(dozor.NovaHra() && dozor.PoKroku(krok - 1));
      odZmeny = 0;
    }
    if (!partie.bezi())
      hra->Rozjed();
    if (partie.level() != levelZmeny) {
      levelZmeny = partie.level();
      odZmeny = 0;
    }
    if (++odZmeny > NejdelVLevelu)
      FAIL() << "level " << partie.level() << " stuck for " << odZmeny
             << " steps";
    hrane[partie.level()] = true;
    const int zivoty = partie.zivoty();

    autopilot.Rid();
    ASSERT_EQ(krokovac.Krok(), 1);

    ASSERT_TRUE(dozor.PoKroku(krok));
    ztraceno += zivoty - partie.zivoty();
    if (!partie.levelVeHre())
      zacatek = partie.level() >= pocet ? 1 : partie.level() + 1;
  }

  for (int level = 1; level <= pocet; ++level)
    EXPECT_TRUE(hrane[level]) << "level " << level << " never played";
  EXPECT_GT(ztraceno, dozor.her) << "too few balls lost on purpose";
  EXPECT_GT(dozor.vycisteno, 0) << "no level cleared";
  std::cout << KrokuCelkem << " steps: " << dozor.her << " games, "
            << dozor.vycisteno << " levels cleared, " << ztraceno
            << " balls lost; ball left " << dozor.minLeft << ".."
            << dozor.maxLeft << ", top from " << dozor.minTop << ", bottom to "
            << dozor.maxDole << "\n";
}

} // namespace
