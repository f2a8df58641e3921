// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/autopilot/Autopilot.h"

#include "game/Hra.h"
#include "rules/Cihlobij.h"
#include "tests/autopilot/Krokovac.h"

#include <algorithm>
#include <cstdlib>

using namespace Cihlobij;

namespace {
// Below the paddle, where only the background lies.
constexpr int RadekMysi = VyskaPole - 2;
} // namespace

TAutopilot::TAutopilot(THra &hra, std::uint32_t semeno)
    : hra_(hra), stav_(semeno ? semeno : 1) {
  novyCil();
}

// A small fixed-seed generator keeps every run the same.
void TAutopilot::novyCil() {
  stav_ ^= stav_ << 13;
  stav_ ^= stav_ >> 17;
  stav_ ^= stav_ << 5;
  podil_ = 5 + static_cast<int>(stav_ % 91);
  ++kontaktu_;
  minout_ = minoutKazdy_ > 0 && kontaktu_ % minoutKazdy_ == 0;
}

// The ball's left on the step that meets the paddle line (the paddle is met
// with the ball's current left), folding its path off the side walls; while
// it rises, where it is now.
int TAutopilot::kamDopadne() const {
  const TPole &pole = hra_.partie().pole();
  const TObdelnik &k = pole.micek();
  if (pole.dy() <= 0)
    return k.x;
  const int dolu = HorniPlosiny - k.dolni();
  const int kroku = std::max(0, dolu / pole.dy());
  const int sirka = SirkaPole - k.w;
  int x = k.x + kroku * pole.dx();
  const int perioda = 2 * sirka;
  x %= perioda;
  if (x < 0)
    x += perioda;
  return x > sirka ? perioda - x : x;
}

void TAutopilot::Rid() {
  const TPole &pole = hra_.partie().pole();
  const TObdelnik &k = pole.micek();
  if (predDY_ > 0 && pole.dy() < 0)
    novyCil();
  predDY_ = pole.dy();
  // Near the paddle line, moving the paddle can only meet the ball twice and
  // send it down again: hold still until it is clear.
  if (k.dolni() + std::abs(pole.dy()) > HorniPlosiny)
    return;
  const int sirkaPlosiny = pole.plosina().w;
  const int stredKulicky = kamDopadne() + k.w / 2;
  int x = stredKulicky - sirkaPlosiny * podil_ / 100;
  if (minout_)
    x = stredKulicky > SirkaPole / 2 ? 1 : SirkaPole;
  x = std::clamp(x, 1, SirkaPole - 1 - sirkaPlosiny);
  hra_.PohybMysi(x, RadekMysi);
}

long TAutopilot::DohrajLevel(long nejvyseKroku) {
  TKrokovac krokovac(hra_);
  const TPartie &partie = hra_.partie();
  const int level = partie.level();
  for (long krok = 1; krok <= nejvyseKroku; ++krok) {
    if (partie.stav() == TStavHry::Konec)
      return -1;
    if (!partie.bezi())
      hra_.Rozjed();
    Rid();
    krokovac.Krok();
    // The last level cleared is a win, which keeps its number.
    if (partie.level() != level || partie.stav() == TStavHry::Vyhra)
      return krok;
  }
  return -1;
}
