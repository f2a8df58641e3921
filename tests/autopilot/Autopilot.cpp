// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/autopilot/Autopilot.h"

#include "game/Hra.h"
#include "game/OknoHry.h"
#include "game/Plocha.h"
#include "rules/Cihlobij.h"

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
  const TKulicka &k = *hra_.Kulicka;
  if (k.DY <= 0)
    return k.left();
  const int dolu = HorniPlosiny - (k.top() + k.height());
  const int kroku = std::max(0, dolu / k.DY);
  const int sirka = SirkaPole - k.width();
  int x = k.left() + kroku * k.DX;
  const int perioda = 2 * sirka;
  x %= perioda;
  if (x < 0)
    x += perioda;
  return x > sirka ? perioda - x : x;
}

void TAutopilot::Rid() {
  const TKulicka &k = *hra_.Kulicka;
  if (predDY_ > 0 && k.DY < 0)
    novyCil();
  predDY_ = k.DY;
  // Near the paddle line, moving the paddle can only meet the ball twice and
  // send it down again: hold still until it is clear.
  if (k.top() + k.height() + std::abs(k.DY) > HorniPlosiny)
    return;
  const int sirkaPlosiny = hra_.Plosina->width();
  const int stredKulicky = kamDopadne() + k.width() / 2;
  int x = stredKulicky - sirkaPlosiny * podil_ / 100;
  if (minout_)
    x = stredKulicky > SirkaPole / 2 ? 1 : SirkaPole;
  x = std::clamp(x, 1, SirkaPole - 1 - sirkaPlosiny);
  hra_.Okno().plocha().pohybMysi(QPoint(x, RadekMysi));
}

long TAutopilot::DohrajLevel(long nejvyseKroku) {
  const int level = hra_.Level;
  for (long krok = 1; krok <= nejvyseKroku; ++krok) {
    if (hra_.Stav() == TStavHry::Konec)
      return -1;
    if (!hra_.Bezi())
      hra_.Rozjed();
    Rid();
    hra_.Kulicka->Krok();
    // The last level cleared is a win, which keeps its number.
    if (hra_.Level != level || hra_.Stav() == TStavHry::Vyhra)
      return krok;
  }
  return -1;
}
