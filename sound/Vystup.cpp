// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Vystup.h"

#include "sound/Prehravac.h"

#include <cstdio>
#include <cstdlib>

namespace {

// With the output's thread stuck in the sound server, the sound libraries'
// clean-up at exit would wait for it for ever. Everything the program keeps
// is written and synced as it goes, so the end skips that clean-up.
void skonciHned(int navrat, void *) {
  std::fflush(nullptr);
  std::_Exit(navrat);
}

} // namespace

TVystup::TVystup(TMichani michani)
    : prehravac_(new TPrehravac(std::move(michani))) {
  prehravac_->start();
}

TVystup::~TVystup() { delete prehravac_; }

void TVystup::probud() { prehravac_->probud(); }

bool TVystup::ukonci(int ms) {
  prehravac_->skonci();
  if (prehravac_->wait(static_cast<unsigned long>(ms)))
    return true;
  ::on_exit(skonciHned, nullptr);
  return false;
}

extern "C" Q_DECL_EXPORT TVystupZvuku *
cihlobij_vystup_zvuku(TVystupZvuku::TMichani michani) {
  return new TVystup(std::move(michani));
}
