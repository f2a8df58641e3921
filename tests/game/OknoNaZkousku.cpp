// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/OknoNaZkousku.h"

#include "game/Hra.h"

// Keeps the whole history for tests to count, and hands the same events to zobrazeni_, as the
// window would.
void TOknoNaZkousku::udalosti(const TUdalosti &u) {
  vsechnyUdalosti.insert(vsechnyUdalosti.end(), u.begin(), u.end());
  zobrazeni_.udalosti(u);
}

void TOknoNaZkousku::zmena() {
  ++zmen;
  // Counted even without a game, so a test can tell that nothing at all was reported.
  if (!hra)
    return;
  const TPartie &partie = hra->partie();
  // Must come first: the end, the text on the field and the ball's visibility below are read from
  // what this refreshes.
  const TZobrazeniHry::TReakce reakce = zobrazeni_.obnov(partie);
  hodnoty[THodnota::Level] = TZobrazeniHry::Level(partie);
  hodnoty[THodnota::Skore] = TZobrazeniHry::Skore(partie);
  hodnoty[THodnota::Zivoty] = QString::number(TZobrazeniHry::Zivoty(partie));
  gameOver = zobrazeni_.konec() == TKonecHry::GameOver;
  vyhra = zobrazeni_.konec() == TKonecHry::Vyhra;
  ovladani = StavOvladani(partie.stav(), partie.zkouska(), TPrehravani::Zadne);
  fokus = ovladani.fokus;
  naPoli = zobrazeni_.naPoli();
  micekBezi = partie.bezi();
  micekAPlosina = zobrazeni_.micekAPlosina();
  // Comes after the values are stored, because priBoxu may look at them while the box is open.
  if (reakce.gratulace)
    zprava(*reakce.gratulace);
  if (reakce.dohrano)
    ++dohranych;
}

void TOknoNaZkousku::zprava(const QString &text) {
  zpravy << text;
  // The text is already in the list when the callback runs.
  if (priBoxu)
    priBoxu();
}

void TOknoNaZkousku::chyba(const QString &text) {
  chyby << text;
  if (priBoxu)
    priBoxu();
}

QString TOknoNaZkousku::hodnota(THodnota h) const {
  const auto it = hodnoty.find(h);
  // A label not yet filled reads as empty.
  return it == hodnoty.end() ? QString() : it->second;
}

bool TOknoNaZkousku::povoleno(TTlacitko t) const {
  switch (t) {
  case TTlacitko::Start:
    return ovladani.start;
  case TTlacitko::Pauza:
    return ovladani.pauza;
  case TTlacitko::Pokracuj:
    return ovladani.pokracuj;
  case TTlacitko::PrepniPrehravani:
    return ovladani.pretacet;
  case TTlacitko::UkoncitPrehravani:
    return ovladani.prehravac;
  }
  return false;
}
