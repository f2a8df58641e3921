// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/StavOvladani.h"

namespace {

// The game played waits, halted, behind the record: only the viewer's
// commands and P act on what is shown.
TStavOvladani prehravac(TPrehravani prehravani) {
  TStavOvladani o;
  o.prehravac = true;
  o.pretacet = prehravani != TPrehravani::Dohrano;
  o.prehravat = prehravani == TPrehravani::Stoji;
  o.prepniPauzu = o.pretacet;
  o.fokus = o.pretacet ? TTlacitkoHry::PrepniPrehravani
                       : TTlacitkoHry::UkoncitPrehravani;
  return o;
}

} // namespace

TStavOvladani StavOvladani(TStavHry stav, bool zkouska,
                           TPrehravani prehravani) {
  if (prehravani != TPrehravani::Zadne)
    return prehravac(prehravani);
  TStavOvladani o;
  // A practice game that has ended has already handed back to the editor.
  o.zpetDoEditoru = zkouska && stav != TStavHry::ZadnaHra &&
                    stav != TStavHry::Konec && stav != TStavHry::Vyhra;
  switch (stav) {
  // Before the first game "Pokracuj" starts one and sets the ball going.
  case TStavHry::ZadnaHra:
    o.start = true;
    o.pokracuj = true;
    o.volbyHry = true;
    o.fokus = TTlacitkoHry::Start;
    break;
  case TStavHry::Konec:
  case TStavHry::Vyhra:
    o.start = true;
    o.volbyHry = true;
    o.fokus = TTlacitkoHry::Start;
    break;
  // A ball at rest, whether waiting at the start or halted, goes on with
  // "Pokracuj" or P.
  case TStavHry::Ceka:
  case TStavHry::Pozastavena:
    o.pokracuj = true;
    o.fokus = TTlacitkoHry::Pokracuj;
    o.prepniPauzu = true;
    break;
  case TStavHry::Bezi:
    o.pauza = true;
    o.fokus = TTlacitkoHry::Pauza;
    o.prepniPauzu = true;
    break;
  }
  return o;
}
