// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Efekt.h"

#include <array>
#include <cstdint>
#include <vector>

// Mixes the effects playing into one stream. A bounded number of voices: an
// effect started again while it plays restarts from its beginning instead
// of stacking, and a new effect with every voice taken replaces the one
// nearest its end. No Qt, no audio device: a plain function of what was
// started.
class TSmes {
public:
  static constexpr int Hlasu = 4;

  // The samples of each effect; they must outlive the mixer. An effect
  // without samples is silently skipped.
  explicit TSmes(
      const std::array<std::vector<std::int16_t>, PocetEfektu> &zvuky)
      : zvuky_(zvuky) {}

  void zahraj(TEfekt efekt);
  // Fills `pocet` samples, the voices summed at `hlasitost` percent and
  // clipped to the 16-bit range, and moves them on.
  void namichej(std::int16_t *vystup, int pocet, int hlasitost);
  bool hraje() const;
  int hlasu() const;
  void zastav();

private:
  struct THlas {
    TEfekt efekt{};
    std::size_t poloha = 0;
    bool hraje = false;
  };
  const std::vector<std::int16_t> &zvuk(TEfekt efekt) const {
    return zvuky_[static_cast<std::size_t>(efekt)];
  }
  std::size_t zbyva(const THlas &hlas) const {
    return zvuk(hlas.efekt).size() - hlas.poloha;
  }

  const std::array<std::vector<std::int16_t>, PocetEfektu> &zvuky_;
  std::array<THlas, Hlasu> hlasy_{};
};
