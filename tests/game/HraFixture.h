// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Pripravky.h"
#include "game/OknoNaZkousku.h"

#include "game/Hra.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// A new game over pictures of the given sizes, level 1 holding one brick.
struct THraSObrazky {
  explicit THraSObrazky(QSize kulicka, QSize plosina = {100, 20})
      : data(kulicka, plosina) {
    data.zapisLevel(1, Mapa({"1"}));
    QString chyba;
    hra = THra::Vytvor(okno, data.levely(), chyba);
    okno.hra = hra.get();
    if (hra)
      hra->NovaHra();
  }

  TDataHry data;
  TOknoNaZkousku okno;
  std::unique_ptr<THra> hra; // null if the pictures could not be loaded
};

// A game over a data folder of its own, with a window that records and a clock
// that moves only when told.
class HraFixture : public ::testing::Test {
protected:
  HraFixture() : data() {}

  // Level 1 holds the given grid; then a new game.
  void novaHraS(const TMapa &level1) {
    data.zapisLevel(1, level1);
    vytvorHru();
    hra->NovaHra();
  }

  void vytvorHru() {
    QString chyba;
    hra = THra::Vytvor(okno, data.levely(), chyba);
    ASSERT_TRUE(hra) << chyba.toStdString();
    okno.hra = hra.get();
    hra->setHodiny([this] { return ted; });
  }

  // Time passes, then the ball's timer ticks; the steps that tick took.
  int tik(std::chrono::microseconds za) {
    ted += za;
    return hra->Tik();
  }

  // Ball at (left, top) with the given direction.
  void kulicka(int left, int top, int dx, int dy) {
    hra->poleKUprave().PolozMicek(left, top, dx, dy);
  }

  // One step of the ball in play, as a tick with one step due.
  int krok() { return tik(hra->IntervalKroku()); }

  // Sets the ball going if it is not, then breaks every breakable brick left
  // from below, the lowest first, each step by step until it is gone; the
  // last one clears the level as a step of play does.
  void dohrajLevel() {
    const int level = partie().level();
    for (int radek = Cihlobij::Radku; radek >= 1; --radek)
      for (int sloupec = 1; sloupec <= Cihlobij::Sloupcu; ++sloupec)
        while (partie().level() == level && partie().levelVeHre() &&
               rozbitelna(sloupec, radek)) {
          if (!partie().bezi())
            hra->Rozjed();
          kulicka((sloupec - 1) * Cihlobij::SirkaCihly + 10,
                  radek * Cihlobij::VyskaCihly + 2, 4, -4);
          ASSERT_EQ(krok(), 1) << "brick " << sloupec << ", " << radek;
        }
  }

  // Sets the ball going if it is not, then lets it fall past the paddle.
  void ztratMicek() {
    if (!partie().bezi())
      hra->Rozjed();
    kulicka(10, 588, 4, 4);
    EXPECT_EQ(krok(), 1);
  }

  bool rozbitelna(int sloupec, int radek) const {
    const TBunka &b = pole().bunka(sloupec, radek);
    return Cihlobij::Rozbitelna(b.kod) && b.pevna();
  }

  const TPartie &partie() const { return hra->partie(); }
  const TPole &pole() const { return hra->partie().pole(); }
  bool bezi() const { return hra->casovacBezi(); }

  TDataHry data;
  TOknoNaZkousku okno;
  std::unique_ptr<THra> hra;
  std::chrono::nanoseconds ted{0};
};
