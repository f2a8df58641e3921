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
// focus sits on one of them, P is offered only while a ball is on the field,
// and R and O only where no level is in play.
const TPripad pripady[] = {
    {TStavHry::ZadnaHra, {true, false, true, T::Start, false, false, true}},
    {TStavHry::Ceka, {false, false, true, T::Pokracuj, true, false, false}},
    {TStavHry::Pozastavena,
     {false, false, true, T::Pokracuj, true, false, false}},
    {TStavHry::Bezi, {false, true, false, T::Pauza, true, false, false}},
    {TStavHry::Konec, {true, false, false, T::Start, false, false, true}},
    {TStavHry::Vyhra, {true, false, false, T::Start, false, false, true}},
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

// Watching a record: whatever the game played behind it, and whether a
// practice or not, the bar stands in for the three buttons, Escape leaves it,
// and P and the bar's commands go only while the record has steps left.
struct TPripadPrehravani {
  TPrehravani prehravani;
  bool prehravat; // the toggle offers to go on
  bool pretacet;
  bool prepniPauzu;
  TTlacitkoHry fokus;
};

const TPripadPrehravani pripadyPrehravani[] = {
    {TPrehravani::Bezi, false, true, true, T::PrepniPrehravani},
    {TPrehravani::Stoji, true, true, true, T::PrepniPrehravani},
    {TPrehravani::Dohrano, false, false, false, T::UkoncitPrehravani},
};

TEST(StavOvladaniTest, AWatchedRecordOffersTheViewersBarWhateverTheGameBehind) {
  for (const TPripadPrehravani &p : pripadyPrehravani)
    for (const TPripad &hra : pripady)
      for (bool zkouska : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << "prehravani " << int(p.prehravani) << " stav "
                     << int(hra.stav) << " zkouska " << zkouska);
        TStavOvladani ocekavane;
        ocekavane.fokus = p.fokus;
        ocekavane.prepniPauzu = p.prepniPauzu;
        ocekavane.prehravac = true;
        ocekavane.prehravat = p.prehravat;
        ocekavane.pretacet = p.pretacet;
        EXPECT_EQ(StavOvladani(hra.stav, zkouska, p.prehravani), ocekavane);
      }
  for (const TPripad &p : pripady)
    EXPECT_FALSE(StavOvladani(p.stav, false).prehravac)
        << "no bar while playing";
}

} // namespace
