// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// Once the window has closed, the program ends within `cekani` whatever is
// still running: the destructors and the libraries' clean-up at exit could
// wait for ever on a sound output, or on a module beside the program that
// does not keep to its bounds. Everything the player keeps is written and
// synced before the window closes, so the cut loses nothing; the exit status
// is `navrat` either way.
void SkonciDoCasu(std::chrono::milliseconds cekani, int navrat);
