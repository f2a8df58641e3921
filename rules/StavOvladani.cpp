// SPDX-License-Identifier: GPL-3.0-or-later
#include "StavOvladani.h"

TStavOvladani StavOvladani(TStavHry stav, bool zkouska) {
  TStavOvladani o;
  o.zpetDoEditoru = zkouska;
  switch (stav) {
  case TStavHry::ZadnaHra:
  case TStavHry::Konec:
  case TStavHry::Vyhra:
    o.start = true;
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
