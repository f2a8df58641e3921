// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Partie.h"

#include <utility>

using namespace Cihlobij;

TPartie::TPartie(int sirkaMicku, int vyskaMicku, int sirkaPlosiny,
                 int vyskaPlosiny)
    : pole_(sirkaMicku, vyskaMicku, sirkaPlosiny, vyskaPlosiny) {}

void TPartie::NovaHra(int odLevelu) {
  zacni(odLevelu, false);
  cekani_ = TCekaniNaLevel{odLevelu, false};
}

void TPartie::PokracujJako(const TPartie &jina) {
  const bool vlevo = vlevo_;
  const bool vpravo = vpravo_;
  *this = jina;
  vlevo_ = vlevo;
  vpravo_ = vpravo;
}

TUdalosti TPartie::ZkusMapu(const TMapa &mapa) {
  zacni(0, true);
  pole_.PolozLevel(mapa);
  pole_.NaStart();
  TUdalosti udalosti;
  udalosti.pridej({TDruhUdalosti::NovyLevel});
  return udalosti;
}

void TPartie::zacni(int level, bool zkouska) {
  stav_ = TStavHry::Ceka;
  zkouska_ = zkouska;
  prvniLevel_ = level;
  level_ = level;
  skore_ = 0;
  zivoty_ = ZivotyNaZacatku;
  krokuVLevelu_ = 0;
  cekani_.reset();
  preskoceno_ = 0;
  poDohrani_ = false;
}

// A level that cannot be read ends the game with an empty grid. One with
// nothing to break is passed over for the next; so many in a row end the
// game as won (NejvicPreskocenychZaSebou). Laid out after one cleared, the
// ball halts next to its start, turned and moved as the step that cleared
// the last one would have moved it.
TUdalosti TPartie::PolozLevel(const std::optional<TMapa> &mapa) {
  TUdalosti udalosti;
  if (!cekani_)
    return udalosti;
  const TCekaniNaLevel cekani = *std::exchange(cekani_, std::nullopt);
  level_ = cekani.cislo;
  pole_.PolozLevel(mapa.value_or(TMapa{}));
  krokuVLevelu_ = 0;
  if (!mapa) {
    skonci(TStavHry::Konec, TDruhUdalosti::GameOver, udalosti);
    return udalosti;
  }
  if (pole_.zbyvaCihel() == 0) {
    if (cekani.volnoVyhrava)
      ++preskoceno_;
    if (preskoceno_ == NejvicPreskocenychZaSebou)
      skonci(TStavHry::Vyhra, TDruhUdalosti::Vyhra, udalosti);
    else
      cekani_ = TCekaniNaLevel{level_ + 1, true};
    return udalosti;
  }
  preskoceno_ = 0;
  pole_.NaStart();
  if (std::exchange(poDohrani_, false)) {
    pole_.Otoc(kontaktDohrani_);
    pole_.PohniMicek();
  }
  udalosti.pridej({TDruhUdalosti::NovyLevel});
  return udalosti;
}

TUdalosti TPartie::ZadnyLevel() {
  if (!cekani_ || !cekani_->volnoVyhrava)
    return PolozLevel(std::nullopt);
  cekani_.reset();
  TUdalosti udalosti;
  skonci(TStavHry::Vyhra, TDruhUdalosti::Vyhra, udalosti);
  return udalosti;
}

void TPartie::Rozjed() {
  if (levelVeHre() && !cekani_)
    stav_ = TStavHry::Bezi;
}

void TPartie::Pozastav() {
  if (stav_ == TStavHry::Bezi)
    stav_ = TStavHry::Pozastavena;
}

void TPartie::PrepniPauzu() {
  if (!levelVeHre() || cekani_)
    return;
  stav_ = bezi() ? TStavHry::Pozastavena : TStavHry::Bezi;
}

TUdalosti TPartie::KonecHry() {
  TUdalosti udalosti;
  if (levelVeHre())
    skonci(TStavHry::Konec, TDruhUdalosti::GameOver, udalosti);
  return udalosti;
}

void TPartie::Prerus() {
  if (levelVeHre())
    stav_ = TStavHry::Konec;
}

void TPartie::PohybMysi(int x, int y) {
  if (bezi() && pole_.RidiPlosinu(x, y))
    pole_.PosunPlosinu(x);
}

void TPartie::PohybMysiPlynule(int x) {
  if (bezi())
    pole_.VystredPlosinu(x);
}

void TPartie::DrzKlavesu(int smer, bool drzi) {
  (smer < 0 ? vlevo_ : vpravo_) = drzi;
}

TUdalosti TPartie::Krok() {
  if (!bezi())
    return {};
  pole_.PosunKlavesou(int{vpravo_} - int{vlevo_});
  return krokMicku();
}

TUdalosti TPartie::KrokSPlosinou(int levyOkraj) {
  if (!bezi())
    return {};
  pole_.PolozPlosinu(levyOkraj);
  return krokMicku();
}

TUdalosti TPartie::krokMicku() {
  plosinaKroku_ = pole_.plosina().x;
  ++krokuVLevelu_;
  TUdalosti udalosti = pole_.Krok();
  for (const TUdalost &u : udalosti) {
    switch (u.druh) {
    case TDruhUdalosti::CihlaRozbita:
      skore_ += BodyZaCihlu;
      break;
    case TDruhUdalosti::LevelDohran:
      dohranLevel(u.kontakt, udalosti);
      return udalosti;
    case TDruhUdalosti::MicekZtracen:
      ztrataZivota(udalosti);
      return udalosti;
    default:
      break;
    }
  }
  return udalosti;
}

// A practice grid cleared is a win; a level cleared, a wait for the next.
void TPartie::dohranLevel(TKontakt kontakt, TUdalosti &udalosti) {
  stav_ = TStavHry::Ceka;
  if (zkouska_)
    return skonci(TStavHry::Vyhra, TDruhUdalosti::Vyhra, udalosti);
  cekani_ = TCekaniNaLevel{level_ + 1, true};
  poDohrani_ = true;
  kontaktDohrani_ = kontakt;
}

// The ball halts next to its start, one step on; the last one lost ends the
// game where it fell.
void TPartie::ztrataZivota(TUdalosti &udalosti) {
  --zivoty_;
  if (zivoty_ == -1)
    return skonci(TStavHry::Konec, TDruhUdalosti::GameOver, udalosti);
  stav_ = TStavHry::Ceka;
  pole_.NaStart();
  pole_.PohniMicek();
}

void TPartie::skonci(TStavHry stav, TDruhUdalosti druh, TUdalosti &udalosti) {
  stav_ = stav;
  udalosti.pridej({druh});
}
