// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/ZdrojZvuku.h"

#include <algorithm>

// Passes requests between threads in one atomic word: callers set bits, and namichej takes and
// clears them all at once before it mixes.
TZdrojZvuku::TZdrojZvuku(
    std::array<std::vector<std::int16_t>, PocetEfektu> zvuky)
    : zvuky_(std::move(zvuky)) {}

bool TZdrojZvuku::zahraj(TEfekt efekt) {
  return pozadej(1u << static_cast<int>(efekt));
}

bool TZdrojZvuku::ztlum() { return pozadej(Ztlum); }

void TZdrojZvuku::setHlasitost(int procent) {
  hlasitost_ = std::clamp(procent, 0, 100);
}

bool TZdrojZvuku::pozadej(std::uint32_t bity) {
  // Only the first request since the last exchange finds zero, so a burst asks for one wake-up.
  return cekajici_.fetch_or(bity) == 0;
}

bool TZdrojZvuku::namichej(std::int16_t *vzorky, int pocet) {
  const std::uint32_t cekajici = cekajici_.exchange(0);
  // Silencing comes first, so effects requested in the same batch are still heard.
  if (cekajici & Ztlum)
    smes_.zastav();
  for (int i = 0; i < PocetEfektu; ++i)
    if (cekajici & (1u << i))
      smes_.zahraj(static_cast<TEfekt>(i));
  if (!smes_.hraje()) {
    // With pocet 0 nothing is written, but the waiting requests have still been taken.
    std::fill(vzorky, vzorky + pocet, std::int16_t{0});
    return false;
  }
  smes_.namichej(vzorky, pocet, hlasitost_.load());
  return true;
}
