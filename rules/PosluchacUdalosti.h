// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Udalost.h"

// Whatever hears what each step or command made happen, as it happened: the
// sound, and the window, which also shows the game as it then stands.
class TPosluchacUdalosti {
public:
  virtual void udalosti(const TUdalosti &udalosti) = 0;

protected:
  ~TPosluchacUdalosti() = default;
};
