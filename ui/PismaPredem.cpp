// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PismaPredem.h"

#include <fontconfig/fontconfig.h>

TPismaPredem::TPismaPredem() : vlakno_([] { FcInit(); }) {}

TPismaPredem::~TPismaPredem() { pockej(); }

void TPismaPredem::pockej() {
  if (vlakno_.joinable())
    vlakno_.join();
}
