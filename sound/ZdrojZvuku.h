// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Efekt.h"
#include "sound/Smes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

// What the output plays: the effects' samples and their mixer, fed from the
// window's thread without locks or allocation (a bit per effect waiting to
// start, and the volume) and mixed on the output's thread.
class TZdrojZvuku {
public:
  explicit TZdrojZvuku(
      std::array<std::vector<std::int16_t>, PocetEfektu> zvuky);

  // The window's thread. True when nothing was waiting yet: the output may
  // be resting and must be woken.
  bool zahraj(TEfekt efekt);
  bool ztlum();
  int hlasitost() const { return hlasitost_.load(); }
  void setHlasitost(int procent);

  // The output's thread: starts what waits and fills `pocet` samples; false
  // when they are all silence and nothing more plays.
  bool namichej(std::int16_t *vzorky, int pocet);

private:
  static constexpr std::uint32_t Ztlum = 1u << PocetEfektu;
  bool pozadej(std::uint32_t bity);

  std::array<std::vector<std::int16_t>, PocetEfektu> zvuky_;
  TSmes smes_{zvuky_};
  std::atomic<std::uint32_t> cekajici_{0};
  std::atomic<int> hlasitost_{100};
};
