// SPDX-License-Identifier: GPL-3.0-or-later
#include "RozborLevelu.h"

#include "rules/Pole.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

using namespace Cihlobij;

namespace {

// The directions a ball can have: sideways always the base speed, upright
// one less, the same or one more (the paddle's zones).
constexpr std::array<int, 2> Bokem{-ZakladniRychlost, ZakladniRychlost};
constexpr std::array<int, 6> Svisle{
    -ZakladniRychlost - 1, -ZakladniRychlost, -ZakladniRychlost + 1,
    ZakladniRychlost - 1,  ZakladniRychlost,  ZakladniRychlost + 1};

// Cells not indestructible that the open space below the grid reaches, side
// by side or one above the other.
std::array<bool, PocetBunek> otevrene(const TMapa &kody) {
  std::array<bool, PocetBunek> otevrena{};
  std::vector<std::pair<int, int>> fronta;
  for (int s = 1; s <= Sloupcu; ++s)
    fronta.emplace_back(s, Radku + 1);
  while (!fronta.empty()) {
    const auto [s, r] = fronta.back();
    fronta.pop_back();
    for (const auto &[ds, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int ss = s + ds;
      const int rr = r + dr;
      if (ss < 1 || ss > Sloupcu || rr < 1 || rr > Radku)
        continue;
      const int i = IndexBunky(ss, rr);
      if (otevrena[i] || kody[i] == KodNeznicitelna)
        continue;
      otevrena[i] = true;
      fronta.emplace_back(ss, rr);
    }
  }
  return otevrena;
}

// Only the indestructible bricks of the level.
TMapa jenNeznicitelne(const TMapa &kody) {
  TMapa mapa{};
  for (int i = 0; i < PocetBunek; ++i)
    mapa[i] = kody[i] == KodNeznicitelna ? KodNeznicitelna : KodPrazdna;
  return mapa;
}

// The left edges the ball ever takes: it moves sideways by the base speed
// from its start, and turning does not move it. Meeting the top wall and a
// side wall at once turns it only upright, so it may end a step up to a step
// beyond the side.
std::vector<int> levaMicku(const TPole &pole) {
  std::vector<int> x;
  int l = pole.micek().x % ZakladniRychlost - ZakladniRychlost;
  for (; l + pole.micek().w < SirkaPole + ZakladniRychlost;
       l += ZakladniRychlost)
    x.push_back(l);
  return x;
}

// Flights straight up from the paddle line, each to the first thing it
// meets; the bricks broken are those met first. Bricks are taken away as
// they are met, until no flight meets another one; those left count.
int jenOdrazem(const TMapa &kody, TPole pole) {
  TMapa mapa = jenNeznicitelne(kody);
  for (int i = 0; i < PocetBunek; ++i)
    if (Rozbitelna(kody[i]))
      mapa[i] = 1;
  const std::vector<int> leva = levaMicku(pole);
  const int y = HorniPlosiny - pole.micek().h;
  for (;;) {
    pole.PolozLevel(mapa);
    std::array<bool, PocetBunek> zasazene{};
    bool nejaka = false;
    for (const int x : leva)
      for (const int dx : Bokem)
        if (x >= 0 && x + pole.micek().w <= SirkaPole)
          for (const int dy : Svisle) {
            if (dy > 0)
              continue;
            TPole let = pole;
            let.PolozMicek(x, y, dx, dy);
            // Upward the ball meets the top wall within the field's height.
            for (int krok = 0; krok < VyskaPole; ++krok) {
              const TUdalosti u = let.Krok();
              if (u.empty())
                continue;
              for (const TUdalost &d : u)
                if (d.druh == TDruhUdalosti::CihlaRozbita) {
                  zasazene[IndexBunky(d.sloupec, d.radek)] = true;
                  nejaka = true;
                }
              break;
            }
          }
    if (!nejaka)
      break;
    for (int i = 0; i < PocetBunek; ++i)
      if (zasazene[i])
        mapa[i] = KodPrazdna;
  }
  int zbyva = 0;
  for (const int kod : mapa)
    zbyva += kod == 1 ? 1 : 0;
  return zbyva;
}

// Every position and direction of the ball over the field of indestructible
// bricks alone, followed step by step: those whose path never comes down to
// the paddle line, counted, with the cells they cover, where the ball lies
// wholly in open cells. (A turn loses where in its step the ball met the
// wall, so two paths can merge and one from the paddle can end in a loop.)
void pasti(const TMapa &kody, TPole pole, TRozborLevelu &rozbor) {
  pole.PolozLevel(jenNeznicitelne(kody));
  const std::vector<int> leva = levaMicku(pole);
  const int w = pole.micek().w;
  const int h = pole.micek().h;
  const int vyskaStavu = HorniPlosiny - h + 1; // tops 0 to the paddle line
  const int sirkaStavu = static_cast<int>(leva.size());
  constexpr int Svislych = static_cast<int>(Svisle.size());
  const int smeru = static_cast<int>(Bokem.size()) * Svislych;
  const auto index = [&](int ix, int y, int smer) {
    return (static_cast<long>(ix) * vyskaStavu + y) * smeru + smer;
  };
  const long stavu = static_cast<long>(sirkaStavu) * vyskaStavu * smeru;
  const auto smerZ = [](int dx, int dy) {
    int k = 0;
    while (Svisle[k] != dy)
      ++k;
    return (dx > 0 ? Svislych : 0) + k;
  };

  // -1 the paddle line; every other position leads to exactly one next. A
  // position no ball can take (going up and out beside a corner) may lead off
  // the positions counted: it counts as coming down.
  std::vector<std::int32_t> dalsi(stavu);
  for (int ix = 0; ix < sirkaStavu; ++ix)
    for (int y = 0; y < vyskaStavu; ++y)
      for (int smer = 0; smer < smeru; ++smer) {
        const int dx = Bokem[smer / Svislych];
        const int dy = Svisle[smer % Svislych];
        pole.PolozMicek(leva[ix], y, dx, dy);
        pole.Krok();
        const TObdelnik &m = pole.micek();
        const bool dole = pole.dy() > 0 && m.dolni() + pole.dy() > HorniPlosiny;
        dalsi[index(ix, y, smer)] =
            dole || m.y < 0 || m.y >= vyskaStavu || m.x < leva.front() ||
                    m.x > leva.back()
                ? -1
                : static_cast<std::int32_t>(
                      index((m.x - leva.front()) / ZakladniRychlost, m.y,
                            smerZ(pole.dx(), pole.dy())));
      }

  constexpr std::uint8_t Neznamy = 0, NaCeste = 1, Dolu = 2, Past = 3;
  std::vector<std::uint8_t> stav(stavu, Neznamy);
  std::vector<long> cesta;
  for (long s = 0; s < stavu; ++s) {
    cesta.clear();
    long t = s;
    while (t >= 0 && stav[t] == Neznamy) {
      stav[t] = NaCeste;
      cesta.push_back(t);
      t = dalsi[t];
    }
    // Back on its own path: a loop that never reaches the paddle line.
    const std::uint8_t vysledek = t < 0                ? Dolu
                                  : stav[t] == NaCeste ? Past
                                                       : stav[t];
    for (const long c : cesta)
      stav[c] = vysledek;
  }

  // The cells the ball covers, from 1; false if one is not open.
  const auto bunky = [&](int x, int y, auto &&kazda) {
    const int s1 = (std::min(x + w, SirkaPole) - 1) / SirkaCihly + 1;
    const int r1 = std::min((y + h - 1) / VyskaCihly + 1, Radku);
    for (int s = std::max(x, 0) / SirkaCihly + 1; s <= s1; ++s)
      for (int r = y / VyskaCihly + 1; r <= r1; ++r)
        if (!kazda(IndexBunky(s, r)))
          return false;
    return true;
  };
  for (int ix = 0; ix < sirkaStavu; ++ix)
    for (int y = 0; y < vyskaStavu; ++y) {
      const int x = leva[ix];
      if (!bunky(x, y, [&](int i) { return rozbor.otevrena[i]; }))
        continue;
      for (int smer = 0; smer < smeru; ++smer)
        if (stav[index(ix, y, smer)] == Past) {
          ++rozbor.pasti;
          bunky(x, y, [&](int i) { return rozbor.bunkyPasti[i] = true; });
        }
    }
}

} // namespace

namespace RozborLevelu {

TRozborLevelu Rozeber(const TMapa &kody, int sirkaMicku, int vyskaMicku,
                      int sirkaPlosiny, int vyskaPlosiny) {
  const TPole pole(sirkaMicku, vyskaMicku, sirkaPlosiny, vyskaPlosiny);
  TRozborLevelu rozbor;
  rozbor.otevrena = otevrene(kody);
  for (int i = 0; i < PocetBunek; ++i)
    if (Rozbitelna(kody[i])) {
      ++rozbor.cihel;
      rozbor.uzavrenych += rozbor.otevrena[i] ? 0 : 1;
    }
  rozbor.jenOdrazem = jenOdrazem(kody, pole);
  pasti(kody, pole, rozbor);
  return rozbor;
}

} // namespace RozborLevelu
