// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KonecDoCasu.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

void SkonciDoCasu(std::chrono::milliseconds cekani, int navrat) {
  // Detached: an ordinary end comes first and takes the thread with it.
  std::thread([cekani, navrat] {
    std::this_thread::sleep_for(cekani);
    std::fflush(nullptr);
    std::_Exit(navrat);
  }).detach();
}
