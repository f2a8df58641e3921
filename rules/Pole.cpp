// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Pole.h"

#include <algorithm>
#include <cstdlib>

using namespace Cihlobij;

// The two start positions centre the ball and the paddle on StredPole by integer halves. The
// paddle's top is set here and no method changes it later, so the paddle only ever slides
// sideways.
TPole::TPole(int sirkaMicku, int vyskaMicku, int sirkaPlosiny, int vyskaPlosiny)
    : micek_{0, 0, sirkaMicku, vyskaMicku}, plosina_{0, HorniPlosiny,
                                                     sirkaPlosiny,
                                                     vyskaPlosiny},
      startMicku_(StredPole - sirkaMicku / 2),
      startPlosiny_(StredPole - sirkaPlosiny / 2) {
  NaStart();
}

// Rebuilds the grid and both summaries, zbyva_ and maPrazdnou_, from scratch, but leaves the ball
// and paddle where they are; NaStart is the separate call for those.
void TPole::PolozLevel(const TMapa &kody) {
  zbyva_ = 0;
  maPrazdnou_ = false;
  for (std::size_t i = 0; i < kody.size(); ++i) {
    bunky_[i] = TBunka::ZKodu(kody[i]);
    zbyva_ += Rozbitelna(kody[i]) ? 1 : 0;
    maPrazdnou_ = maPrazdnou_ || kody[i] == KodPrazdna;
  }
}

// Rows grow downwards, so the negative dy_ sends the ball up. It starts resting exactly on the
// paddle's top edge, which dotek does not count as an overlap.
void TPole::NaStart() {
  plosina_.x = startPlosiny_;
  micek_.x = startMicku_;
  micek_.y = HorniPlosiny - micek_.h;
  dx_ = ZakladniRychlost;
  dy_ = -ZakladniRychlost;
}

TUdalosti TPole::Krok() {
  TUdalosti udalosti;
  // Looks one step ahead with the ball still in place; this may already take a hit off a brick and
  // add its events.
  const TDotek d = dotek(udalosti);
  // The LevelDohran event carries the contact, so a caller can hand it to Otoc later.
  if (udalosti.ma(TDruhUdalosti::LevelDohran))
    return udalosti;
  switch (d.kontakt) {
  case TKontakt::Zadny:
    break;
  case TKontakt::Dole:
    // Below the line the ball is not turned, yet it still moves on at the end of this step.
    if (micek_.y > HraniceZtraty) {
      udalosti.pridej({TDruhUdalosti::MicekZtracen, d.kontakt});
      break;
    }
    [[fallthrough]];
  case TKontakt::Vpravo:
  case TKontakt::Vlevo:
  case TKontakt::Nahore:
    Otoc(d.kontakt);
    // A brick has had its event from dotek already, so only a wall is reported here.
    if (!d.cihla)
      udalosti.pridej({TDruhUdalosti::Stena, d.kontakt});
    break;
  case TKontakt::Plosina:
    // Working out the zone also turns the ball, and it has to happen before PohniMicek because the
    // rule reads the ball's present position.
    udalosti.pridej({TDruhUdalosti::Plosina, d.kontakt,
                     static_cast<std::int8_t>(pravidloPlosiny())});
    break;
  }
  PohniMicek();
  return udalosti;
}

void TPole::Otoc(TKontakt kontakt) {
  switch (kontakt) {
  case TKontakt::Vpravo:
  case TKontakt::Vlevo:
    dx_ = -dx_;
    break;
  case TKontakt::Nahore:
    dy_ = -dy_;
    break;
  case TKontakt::Dole:
    if (micek_.y <= HraniceZtraty)
      dy_ = -dy_;
    break;
  case TKontakt::Plosina:
    pravidloPlosiny();
    break;
  case TKontakt::Zadny:
    break;
  }
}

void TPole::PohniMicek() {
  micek_.x += dx_;
  micek_.y += dy_;
}

TPole::TDotek TPole::dotek(TUdalosti &udalosti) {
  const int L = micek_.x;
  const int T = micek_.y;
  const int W = micek_.w;
  const int H = micek_.h;
  const int nx = L + dx_;
  const int ny = T + dy_;

  // Walls, then the paddle; a later match replaces an earlier one. The paddle
  // is met on the next bottom, but overlapped with the current left.
  TDotek d;
  if (nx + W > SirkaPole)
    d.kontakt = TKontakt::Vpravo;
  if (nx < 0)
    d.kontakt = TKontakt::Vlevo;
  if (ny + H > VyskaPole)
    d.kontakt = TKontakt::Dole;
  if (ny < 0)
    d.kontakt = TKontakt::Nahore;
  if (ny + H > HorniPlosiny && ny + H < HorniPlosiny + plosina_.h &&
      plosina_.x < L + W && plosina_.x + plosina_.w > L)
    d.kontakt = TKontakt::Plosina;

  // The one cell probed lies at the next position's leading corner; the right
  // and bottom corners are one pixel outside the ball. Division truncates.
  int sloupec = nx / SirkaCihly + 1;
  // A ny of -1 divides to 0 and still gives row 1, so a ball crossing the top wall can hit a brick
  // there.
  int radek = ny / VyskaCihly + 1;
  if (nx > L && ny != T)
    sloupec = (nx + W) / SirkaCihly + 1;
  if (ny > T && nx != L)
    radek = (ny + H) / VyskaCihly + 1;
  // Keeps the index inside the grid; beyond it the wall or paddle contact found above stands.
  if (sloupec < 1 || sloupec > Sloupcu || radek < 1 || radek > Radku)
    return d;

  TBunka &cihla = bunky_[IndexBunky(sloupec, radek)];
  if (!cihla.pevna())
    return d;

  // Overlapping the brick's columns already means a horizontal face.
  const int cihlaX = (sloupec - 1) * SirkaCihly;
  const TKontakt svisle = dy_ < 0 ? TKontakt::Nahore : TKontakt::Dole;
  const TKontakt bocni = dx_ > 0 ? TKontakt::Vpravo : TKontakt::Vlevo;
  // With L + W = 110, a brick starting at 105 is already overlapped and is met from above or
  // below; one starting at 110 is met from its side.
  const bool prekryva = dx_ > 0 ? cihlaX < L + W : cihlaX + SirkaCihly > L;
  d = {prekryva ? svisle : bocni, true};

  TUdalost zasah{TDruhUdalosti::CihlaZasazena,
                 d.kontakt,
                 0,
                 static_cast<std::int8_t>(sloupec),
                 static_cast<std::int8_t>(radek),
                 static_cast<std::int8_t>(cihla.kod)};
  // An indestructible brick holds zero hits, so taking one off would wrap round; a breakable one
  // that passed pevna() has at least one left.
  if (cihla.kod != KodNeznicitelna)
    cihla.zasahy = static_cast<std::uint8_t>(cihla.zasahy - 1);
  if (cihla.pevna()) {
    udalosti.pridej(zasah);
    return d;
  }
  zasah.druh = TDruhUdalosti::CihlaRozbita;
  udalosti.pridej(zasah);
  // A broken brick is no longer pevna(), so it cannot be hit and counted off twice.
  zbyva_ -= 1;
  if (zbyva_ == 0)
    udalosti.pridej({TDruhUdalosti::LevelDohran, d.kontakt});
  return d;
}

// Where the ball meets the paddle, by fifths, decides how it leaves.
int TPole::pravidloPlosiny() {
  const int pL = plosina_.x;
  // The fifth is rounded down and the last zone takes the rest: a width of 52 gives 10, and zone 5
  // spans 40 to 52.
  const int s = plosina_.w / 5;
  const int bL = micek_.x;
  const int bR = micek_.prava();
  // The outer fifths must be tested first, since a ball wholly within the first fifth also passes
  // the test for the second.
  if (bR < pL + s) {
    if (dx_ > 0)
      dx_ = -dx_;
    naklon(ZakladniRychlost - 1);
    return 1;
  }
  if (bL > pL + 4 * s) {
    if (dx_ < 0)
      dx_ = -dx_;
    naklon(ZakladniRychlost - 1);
    return 5;
  }
  if (bR < pL + 2 * s) {
    if (dx_ > 0)
      dx_ = -dx_;
    naklon(ZakladniRychlost + 1);
    return 2;
  }
  if (bL > pL + 3 * s) {
    if (dx_ < 0)
      dx_ = -dx_;
    naklon(ZakladniRychlost + 1);
    return 4;
  }
  if (bR > pL + 2 * s) {
    dy_ = -dy_;
    return 3;
  }
  return 0;
}

// With m at 4, a ball falling at 4 or at 5 leaves at -4 either way.
void TPole::naklon(int m) {
  if (std::abs(dy_) == m)
    dy_ = -dy_;
  else
    dy_ = -m;
}

bool TPole::RidiPlosinu(int x, int y) const {
  if (x < 0 || x >= SirkaPole || y < 0 || y >= VyskaPole)
    return false;
  if (maPrazdnou_ && x < SirkaCihly && y < VyskaCihly)
    return false;
  // Asked before the ball and paddle, so a shown brick steers even where the ball overlaps it.
  if (y < Radku * VyskaCihly &&
      bunka(x / SirkaCihly + 1, y / VyskaCihly + 1).pevna())
    return true;
  return !micek_.obsahuje(x, y) && !plosina_.obsahuje(x, y);
}

// An x outside the range is ignored and the paddle stays put, where VystredPlosinu would clamp it.
void TPole::PosunPlosinu(int x) {
  if (x > 0 && x < SirkaPole - plosina_.w)
    plosina_.x = x;
}

void TPole::VystredPlosinu(int x) {
  plosina_.x =
      std::clamp(x - plosina_.w / 2, nejmensiPlosina(), nejvetsiPlosina());
}

void TPole::PosunKlavesou(int smer) {
  if (smer == 0)
    return;
  // The constant needs its namespace, because the bare name finds this method.
  plosina_.x = std::clamp(plosina_.x + smer * Cihlobij::PosunKlavesou, 1,
                          SirkaPole - plosina_.w - 1);
}

void TPole::PolozMicek(int x, int y, int dx, int dy) {
  micek_.x = x;
  micek_.y = y;
  dx_ = dx;
  dy_ = dy;
}
