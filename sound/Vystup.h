// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/VystupZvuku.h"

class TPrehravac;

// The sound module's output: the player's thread, started at once, and
// ended with a bound on the wait.
class TVystup : public TVystupZvuku {
public:
  explicit TVystup(TMichani michani);
  ~TVystup() override;
  TVystup(const TVystup &) = delete;
  TVystup &operator=(const TVystup &) = delete;

  void probud() override;
  bool ukonci(int ms) override;

private:
  TPrehravac *prehravac_;
};
