// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

// The audio output. It alone needs Qt Multimedia and, through it, the sound
// server's libraries, so it is built as a module of its own that the window
// loads after its first frame: the program starts without them. It plays, on
// a thread of its own, what the program mixes for it (mono, 16 bit,
// TZvuk::Vzorkovani samples a second); a sound server that is missing or hung
// leaves it silent and never holds up the window.
class TVystupZvuku {
public:
  // Fills `pocet` samples, on the output's thread; false when they are all
  // silence and nothing more is playing.
  using TMichani = std::function<bool(std::int16_t *vzorky, int pocet)>;

  virtual ~TVystupZvuku() = default;

  // From any thread: something new waits to be mixed.
  virtual void probud() = 0;
  // Ends the output, waiting for its thread at most `ms`. False when that
  // thread is stuck in the sound server: it is left behind, this object must
  // then not be destroyed, and the process ends without the libraries'
  // clean-up at exit, which would wait for that thread for ever.
  virtual bool ukonci(int ms) = 0;
};

// The module's one entry point, looked up by name.
extern "C" TVystupZvuku *cihlobij_vystup_zvuku(TVystupZvuku::TMichani michani);
using TVytvorVystupZvuku = decltype(&cihlobij_vystup_zvuku);
inline constexpr char VstupModuluZvuku[] = "cihlobij_vystup_zvuku";
