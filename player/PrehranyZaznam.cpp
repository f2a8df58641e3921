// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PrehranyZaznam.h"

// Plays the record while constructing; the members' declared order matters, each needing those
// before.
TPrehranyZaznam::TPrehranyZaznam(TZaznam zaznam, std::stop_token stop)
    : zaznam_(std::move(zaznam)), prehrani_(zaznam_),
      overeni_(Dohraj(prehrani_, std::move(stop))) {}
