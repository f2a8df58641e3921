// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

  // Empty on failure, and then `proc` says why.
  static TZvuk Nacti(const QString &cesta, QString &proc);
  // The same from the file's bytes.
  static TZvuk ZDat(const QByteArray &data, QString &proc);

  const std::vector<std::int16_t> &vzorky() const { return vzorky_; }
  bool empty() const { return vzorky_.empty(); }

private:
  std::vector<std::int16_t> vzorky_;
};
