// SPDX-License-Identifier: GPL-3.0-or-later
// The ball step: integer moves, no time scaling, one brick cell probed per
// step.

#include "game/Kulicka.h"

#include "game/Cihla.h"
#include "game/Hra.h"
#include "game/OknoHry.h"
#include "game/Plosina.h"
#include "rules/Cihlobij.h"

#include <cstdlib>

using namespace Cihlobij;

void TKulicka::Krok() {
  if (!hra_.LevelVeHre())
    return;
  const TKontakt kod = Kolize();
  // A next level that failed to load has ended the game: the step ends here.
  if (!hra_.LevelVeHre())
    return;
  switch (kod) {
  case TKontakt::Zadny:
    break;
  case TKontakt::Vpravo:
  case TKontakt::Vlevo:
    DX = -DX;
    break;
  case TKontakt::Nahore:
    DY = -DY;
    break;
  case TKontakt::Dole:
    // Read after Kolize: a cleared level has put the ball back at its start.
    if (top() <= HraniceZtraty)
      DY = -DY;
    else
      hra_.ZtrataZivota();
    break;
  case TKontakt::Plosina:
    PravidloPlosiny();
    break;
  }
  moveTo(left() + DX, top() + DY);
}

TKontakt TKulicka::Kolize() {
  const int L = left();
  const int T = top();
  const int W = width();
  const int H = height();
  const int nx = L + DX;
  const int ny = T + DY;
  const TPlosina &plosina = *hra_.Plosina;

  // Walls, then the paddle; a later match replaces an earlier one. The paddle
  // is met on the next bottom, but overlapped with the current left.
  TKontakt kod = TKontakt::Zadny;
  if (nx + W > SirkaPole)
    kod = TKontakt::Vpravo;
  if (nx < 0)
    kod = TKontakt::Vlevo;
  if (ny + H > VyskaPole)
    kod = TKontakt::Dole;
  if (ny < 0)
    kod = TKontakt::Nahore;
  if (ny + H > HorniPlosiny && ny + H < HorniPlosiny + plosina.height() &&
      plosina.left() < L + W && plosina.left() + plosina.width() > L)
    kod = TKontakt::Plosina;

  // The one cell probed lies at the next position's leading corner; the right
  // and bottom corners are one pixel outside the ball. Division truncates.
  int sloupec = nx / SirkaCihly + 1;
  int radek = ny / VyskaCihly + 1;
  if (nx > L && ny != T)
    sloupec = (nx + W) / SirkaCihly + 1;
  if (ny > T && nx != L)
    radek = (ny + H) / VyskaCihly + 1;
  if (sloupec < 1 || sloupec > Sloupcu || radek < 1 || radek > Radku)
    return kod;

  Tcihla &cihla = hra_.Cihla(sloupec, radek);
  if (!cihla.Pevna())
    return kod;

  // Overlapping the brick's columns already means a horizontal face.
  const TKontakt svisle = DY < 0 ? TKontakt::Nahore : TKontakt::Dole;
  const TKontakt bocni = DX > 0 ? TKontakt::Vpravo : TKontakt::Vlevo;
  const bool prekryva = DX > 0 ? cihla.X < L + W : cihla.X + SirkaCihly > L;
  kod = prekryva ? svisle : bocni;

  if (cihla.Typ == KodNeznicitelna)
    return kod;
  cihla.Zasahy = static_cast<std::uint8_t>(cihla.Zasahy - 1);
  if (cihla.Zasahy != 0)
    return kod;

  cihla.setVisible(false);
  hra_.ZbyvaCihel -= 1;
  hra_.Skore += BodyZaCihlu;
  hra_.Okno().napisHodnotu(THodnota::Skore, hra_.Skore);
  if (hra_.ZbyvaCihel == 0)
    hra_.DalsiLevel(); // replaces every brick: this one is gone now
  return kod;
}

// Where the ball meets the paddle, by fifths, decides how it leaves.
void TKulicka::PravidloPlosiny() {
  const TPlosina &plosina = *hra_.Plosina;
  const int pL = plosina.left();
  const int s = plosina.width() / 5;
  const int bL = left();
  const int bR = left() + width();
  if (bR < pL + s) {
    if (DX > 0)
      DX = -DX;
    Naklon(Rychlost - 1);
  } else if (bL > pL + 4 * s) {
    if (DX < 0)
      DX = -DX;
    Naklon(Rychlost - 1);
  } else if (bR < pL + 2 * s) {
    if (DX > 0)
      DX = -DX;
    Naklon(Rychlost + 1);
  } else if (bL > pL + 3 * s) {
    if (DX < 0)
      DX = -DX;
    Naklon(Rychlost + 1);
  } else if (bR > pL + 2 * s) {
    DY = -DY;
  }
}

void TKulicka::Naklon(int m) {
  if (std::abs(DY) == m)
    DY = -DY;
  else
    DY = -m;
}
