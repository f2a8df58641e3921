// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PismaPredem.h"

#include <fontconfig/fontconfig.h>

#include <clocale>

namespace {

std::thread nactiPisma() {
  // The locale the application object sets, set first: fontconfig reads the
  // numbers in its files by it, and the thread then never sees it change.
  std::setlocale(LC_ALL, "");
  return std::thread([] { FcInit(); });
}

} // namespace

TPismaPredem::TPismaPredem() : vlakno_(nactiPisma()) {}

TPismaPredem::~TPismaPredem() { pockej(); }

void TPismaPredem::pockej() {
  if (vlakno_.joinable())
    vlakno_.join();
}
