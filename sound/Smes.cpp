// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Smes.h"

#include <algorithm>
#include <limits>

// Plays several effects at once by summing their samples. zahraj picks a voice and sets it to its
// first sample; namichej moves the voices on and frees each at its last one, so a playing voice
// has a sample left to read. Nothing here locks, so calls must not overlap.
void TSmes::zahraj(TEfekt efekt) {
  if (zvuk(efekt).empty())
    return;
  THlas *kam = nullptr;
  for (THlas &hlas : hlasy_)
    if (hlas.hraje && hlas.efekt == efekt)
      kam = &hlas;
  if (!kam)
    kam = &*std::min_element(hlasy_.begin(), hlasy_.end(),
                             [this](const THlas &a, const THlas &b) {
                               // Free ones first, then the one with the least
                               // still to play.
                               const std::size_t za = a.hraje ? zbyva(a) : 0;
                               const std::size_t zb = b.hraje ? zbyva(b) : 0;
                               // With 100, 40, 900 and 300 samples left, the voice with 40 is
                               // replaced.
                               return za < zb;
                             });
  *kam = {efekt, 0, true};
}

void TSmes::namichej(std::int16_t *vystup, int pocet, int hlasitost) {
  constexpr int Nejvic = std::numeric_limits<std::int16_t>::max();
  for (int i = 0; i < pocet; ++i) {
    int soucet = 0;
    for (THlas &hlas : hlasy_) {
      if (!hlas.hraje)
        continue;
      soucet += zvuk(hlas.efekt)[hlas.poloha];
      if (++hlas.poloha == zvuk(hlas.efekt).size())
        hlas.hraje = false;
    }
    // The volume comes before the clipping: samples of 30000 and 10000 give 20000 at 50 percent,
    // but 32767 at 100.
    vystup[i] = static_cast<std::int16_t>(
        std::clamp(soucet * hlasitost / 100, -Nejvic, Nejvic));
  }
}

bool TSmes::hraje() const { return hlasu() > 0; }

int TSmes::hlasu() const {
  return static_cast<int>(std::count_if(
      hlasy_.begin(), hlasy_.end(), [](const THlas &h) { return h.hraje; }));
}

void TSmes::zastav() {
  for (THlas &hlas : hlasy_)
    hlas.hraje = false;
}
