// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/Chyba.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// One effect's samples, read from a WAV file of the form
// scripts/make_sounds.py writes: 16-bit PCM, mono, 44100 Hz. Only a regular
// file of at most a few seconds is read; anything else is refused whole.
class TZvuk {
public:
  static constexpr int Vzorkovani = 44100; // samples per second
  static constexpr int NejdelsiMs = 5000;

  // At least one sample, or why not: the reason alone, which the caller's
  // sentence names the file in.
  static TVysledek<TZvuk> Nacti(const QString &cesta);
  // The same from the file's bytes.
  static TVysledek<TZvuk> ZDat(const QByteArray &data);

  const std::vector<std::int16_t> &vzorky() const { return vzorky_; }

private:
  std::vector<std::int16_t> vzorky_;
};
