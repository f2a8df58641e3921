// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the recorded step trace is made of, shared by the game's replay of it
// and the rules' own: how long each level is played, how often a point of
// the trace is taken, and the hash that folds in every step.

#include <cstdint>

constexpr long KrokuNaLevel = 6000;
constexpr long KrokuNaBod = 500; // steps between points of the trace

// FNV-1a over everything a step can change.
class TOtiskKroku {
public:
  void pridej(std::int64_t hodnota) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= static_cast<std::uint8_t>(hodnota >> (8 * i));
      hash_ *= 1099511628211ULL;
    }
  }
  std::uint64_t hodnota() const { return hash_; }

private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};
