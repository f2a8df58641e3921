// SPDX-License-Identifier: GPL-3.0-or-later
// A sound module that loads and then does not keep to its bounds: asked to
// end, it never returns. It says on stderr when its output is made, so a test
// knows the program has loaded it.

#include "sound/VystupZvuku.h"

#include <cstdio>
#include <unistd.h>

namespace {

class TZaseknutyVystup : public TVystupZvuku {
public:
  void probud() override {}
  bool ukonci(int) override {
    for (;;)
      ::pause();
  }
};

} // namespace

extern "C" __attribute__((visibility("default"))) TVystupZvuku *
cihlobij_vystup_zvuku(TVystupZvuku::TMichani) {
  std::fputs("zaseknuty modul nacten\n", stderr);
  std::fflush(stderr);
  return new TZaseknutyVystup;
}
