// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/StavOvladani.h"

#include <gtest/gtest.h>

namespace {

using T = TTlacitkoHry;

struct TPripad {
  TStavHry stav;
  // zpetDoEditoru left false: Escape is offered in a practice game only,
  // while it goes on, that is wherever P is.
  TStavOvladani ocekavane;
};

// Every state: exactly the buttons whose command does something are on, the
// focus sits on one of them, and P is offered only while a ball is on the
// field.
const TPripad pripady[] = {
    {TStavHry::ZadnaHra, {true, false, true, T::Start, false, false}},
    {TStavHry::Ceka, {false, false, true, T::Pokracuj, true, false}},
    {TStavHry::Pozastavena, {false, false, true, T::Pokracuj, true, false}},
    {TStavHry::Bezi, {false, true, false, T::Pauza, true, false}},
    {TStavHry::Konec, {true, false, false, T::Start, false, false}},
    {TStavHry::Vyhra, {true, false, false, T::Start, false, false}},
};

TEST(StavOvladaniTest,
     EveryStateOffersOnlyItsOwnCommandsAndEscapeOnlyInAPracticeGoingOn) {
  for (const TPripad &p : pripady) {
    for (bool zkouska : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "stav " << int(p.stav) << " zkouska " << zkouska);
      TStavOvladani ocekavane = p.ocekavane;
      ocekavane.zpetDoEditoru = zkouska && p.ocekavane.prepniPauzu;
      const TStavOvladani o = StavOvladani(p.stav, zkouska);
      EXPECT_EQ(o, ocekavane);
      const bool fokusPovolen = o.fokus == T::Start   ? o.start
                                : o.fokus == T::Pauza ? o.pauza
                                                      : o.pokracuj;
      EXPECT_TRUE(fokusPovolen);
    }
  }
}

} // namespace
