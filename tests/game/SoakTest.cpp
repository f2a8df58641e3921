// SPDX-License-Identifier: GPL-3.0-or-later
// A long autoplay over every shipped level, missing the ball now and then,
// with the game's bookkeeping and the ball's whereabouts checked after every
// single step.

#include "Pripravky.h"

#include "game/Hra.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/Autopilot.h"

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
// About ten times the longest shipped level: a ball caught in a loop that
// never meets the paddle runs into it.
constexpr long NejdelVLevelu = 500'000;

// Sideways the ball always moves by the base speed; the paddle's tilts make
// its vertical speed one less or one more.
constexpr int BokemZaKrok = ZakladniRychlost;
constexpr int NejvyseSvisle = ZakladniRychlost + 1;

// Remembers the last score the game wrote into its label.
class TOknoSkore : public TOknoNaZkousku {
public:
  void napisHodnotu(THodnota hodnota, int cislo) override {
    if (hodnota == THodnota::Skore)
      napsaneSkore = cislo;
    TOknoNaZkousku::napisHodnotu(hodnota, cislo);
  }
  int napsaneSkore = -1;
};

class TDozor {
public:
  TDozor(THra &hra, TOknoSkore &okno) : hra_(hra), okno_(okno) {}

  // A new game was started (or a level was loaded by hand): forget the
  // bricks and score of the previous one.
  bool NovaHra() {
    zniceno_ = 0;
    level_ = hra_.Level;
    ++her;
    return Zapamatuj();
  }

  // After one step: false, with the failure reported, when a rule broke.
  bool PoKroku(long krok) {
    krok_ = krok;
    if (hra_.Level != level_) {
      if (hra_.Level != level_ + 1)
        return Chyba("the level jumped from ", level_, " to ", hra_.Level);
      // The step that breaks a level's last brick loads the next level, so
      // that brick is seen going only through the bricks being replaced.
      if (ukazano_ != 1)
        return Chyba("a level was left with ", ukazano_, " bricks shown");
      ++zniceno_;
      ++vycisteno;
      level_ = hra_.Level;
      return Zapamatuj() && Obecne();
    }
    if (hra_.Level >= 1) {
      int ukazano = 0;
      for (int k = 0; k < PocetBunek; ++k) {
        const Tcihla *cihla = hra_.Cihly[k].get();
        if (!cihla)
          return Chyba("brick ", k, " of level ", hra_.Level, " is gone");
        const bool ted = cihla->visible() && Rozbitelna(cihla->Typ);
        if (ukazana_[k] && !ted) {
          if (cihla->Zasahy != 0)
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
  bool Zapamatuj() {
    ukazano_ = 0;
    ukazana_.fill(false);
    if (hra_.Level < 1)
      return true;
    for (int k = 0; k < PocetBunek; ++k) {
      const Tcihla *cihla = hra_.Cihly[k].get();
      if (!cihla)
        return Chyba("brick ", k, " of level ", hra_.Level, " is gone");
      ukazana_[k] = cihla->visible() && Rozbitelna(cihla->Typ);
      ukazano_ += ukazana_[k];
    }
    return true;
  }

  // What holds after every step, whatever happened in it.
  bool Obecne() {
    if (hra_.ZbyvaCihel != ukazano_)
      return Chyba("ZbyvaCihel is ", hra_.ZbyvaCihel, " but ", ukazano_,
                   " breakable bricks are shown");
    if (hra_.Skore != BodyZaCihlu * zniceno_)
      return Chyba("score ", hra_.Skore, " after ", zniceno_,
                   " bricks destroyed");
    if (okno_.napsaneSkore != hra_.Skore)
      return Chyba("the label shows score ", okno_.napsaneSkore);
    if (hra_.Stav() != TStavHry::Konec && hra_.Zivoty < 0)
      return Chyba("playing on with ", hra_.Zivoty, " lives");

    const TKulicka &k = *hra_.Kulicka;
    if (std::abs(k.DX) != BokemZaKrok || std::abs(k.DY) < NejvyseSvisle - 2 ||
        std::abs(k.DY) > NejvyseSvisle)
      return Chyba("the ball moves by ", k.DX, ", ", k.DY);

    // Where the walls let the ball be (game/Krok.cpp). A contact found later
    // in a step replaces the wall's: a row-1 brick turns the ball sideways
    // only while its leading corner is less than a brick's height above the
    // field; past a side wall an outer-column brick it can still probe, the
    // paddle or a top corner push it a step further, so it stays within a
    // brick width, its own width and four steps of the left wall and four
    // steps of the right one. In play the bottom loses the ball; the last
    // ball still makes its step.
    const int nejmeneLeft = -(SirkaCihly + k.width() + 4 * BokemZaKrok);
    const int nejviceLeft = SirkaPole + 4 * BokemZaKrok;
    const int nejmeneTop = -(VyskaCihly - 1);
    const int nejviceDole =
        VyskaPole + (hra_.Stav() == TStavHry::Konec ? NejvyseSvisle : 0);
    const int dole = k.top() + k.height();
    if (k.left() < nejmeneLeft || k.left() > nejviceLeft ||
        k.top() < nejmeneTop || dole > nejviceDole)
      return Chyba("the ball is at ", k.left(), ", ", k.top());
    minLeft = std::min(minLeft, k.left());
    maxLeft = std::max(maxLeft, k.left());
    minTop = std::min(minTop, k.top());
    maxDole = std::max(maxDole, dole);
    return true;
  }

  template <typename... Casti> bool Chyba(const Casti &...casti) {
    const TKulicka &k = *hra_.Kulicka;
    ::testing::Message zprava;
    zprava << "step " << krok_ << ", game " << her << ", level " << hra_.Level
           << ": ";
    (zprava << ... << casti);
    zprava << " (ball " << k.left() << "," << k.top() << " moving " << k.DX
           << "," << k.DY << "; score " << hra_.Skore << ", " << hra_.ZbyvaCihel
           << " left, " << hra_.Zivoty << " lives)";
    ADD_FAILURE() << zprava;
    return false;
  }

  THra &hra_;
  TOknoSkore &okno_;
  long krok_ = 0;
  int level_ = 0;
  int zniceno_ = 0; // breakable bricks destroyed in this game
  int ukazano_ = 0;
  std::array<bool, PocetBunek> ukazana_{};
};

TEST(Vytrvalost,
     AMillionStepsOverEveryShippedLevelKeepScoreBricksAndBallInBounds) {
  const int pocet = static_cast<int>(
      QDir(TUlozisteLevelu::SlozkaDodanych())
          .entryList({QStringLiteral("level_*.map")}, QDir::Files)
          .size());
  ASSERT_GE(pocet, 1) << "shipped levels in "
                      << TUlozisteLevelu::SlozkaDodanych().toStdString();

  TOknoSkore okno;
  QString chyba;
  auto hra = THra::Vytvor(okno, chyba);
  ASSERT_TRUE(hra) << chyba.toStdString();
  // A taller ball could bounce off the bottom and creep past a side wall at
  // every corner, outside the bounds checked below.
  ASSERT_LE(hra->Kulicka->height(), VyskaPole - HraniceZtraty - NejvyseSvisle);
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
    if (!hra->LevelVeHre()) {
      hra->NovaHra();
      if (zacatek > 1) {
        hra->Level = zacatek - 1;
        hra->DalsiLevel();
      }
      ASSERT_TRUE(hra->LevelVeHre()) << okno.chyby.join(' ').toStdString();
      ASSERT_TRUE(dozor.NovaHra() && dozor.PoKroku(krok - 1));
      odZmeny = 0;
    }
    if (!hra->Bezi())
      hra->Rozjed();
    if (hra->Level != levelZmeny) {
      levelZmeny = hra->Level;
      odZmeny = 0;
    }
    if (++odZmeny > NejdelVLevelu)
      FAIL() << "level " << hra->Level << " stuck for " << odZmeny << " steps";
    hrane[hra->Level] = true;
    const int zivoty = hra->Zivoty;

    autopilot.Rid();
    hra->Kulicka->Krok();

    ASSERT_TRUE(dozor.PoKroku(krok));
    ztraceno += zivoty - hra->Zivoty;
    if (!hra->LevelVeHre())
      zacatek = hra->Level >= pocet ? 1 : hra->Level + 1;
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
