// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Partie.h"

using namespace Cihlobij;

TPartie::TPartie(TZdrojLevelu &levely, int sirkaMicku, int vyskaMicku,
                 int sirkaPlosiny, int vyskaPlosiny)
    : levely_(&levely),
      pole_(sirkaMicku, vyskaMicku, sirkaPlosiny, vyskaPlosiny) {}

TUdalosti TPartie::NovaHra(int odLevelu) {
  TUdalosti udalosti;
  zacni(odLevelu, false);
  if (!nactiLevel(udalosti))
    return udalosti;
  if (pole_.zbyvaCihel() == 0 && !nactiDalsiHratelny(udalosti))
    return udalosti;
  pole_.NaStart();
  udalosti.pridej({TDruhUdalosti::NovyLevel});
  return udalosti;
}

void TPartie::PokracujJako(const TPartie &jina) {
  TZdrojLevelu *levely = levely_;
  const bool vlevo = vlevo_;
  const bool vpravo = vpravo_;
  *this = jina;
  levely_ = levely;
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
}

// A level that cannot be read ends the game with an empty grid.
bool TPartie::nactiLevel(TUdalosti &udalosti) {
  const std::optional<TMapa> mapa = levely_->Nacti(level_);
  pole_.PolozLevel(mapa.value_or(TMapa{}));
  krokuVLevelu_ = 0;
  if (!mapa)
    skonci(TStavHry::Konec, TDruhUdalosti::GameOver, udalosti);
  return mapa.has_value();
}

// False when the game has ended instead: on a level that could not be
// loaded, or with no level left to play, which is a win; so is a run of
// NejvicPreskocenychZaSebou levels passed over.
bool TPartie::nactiDalsiHratelny(TUdalosti &udalosti) {
  for (int preskoceno = 0;; ++preskoceno) {
    if (!levely_->Existuje(level_ + 1) ||
        preskoceno == NejvicPreskocenychZaSebou) {
      skonci(TStavHry::Vyhra, TDruhUdalosti::Vyhra, udalosti);
      return false;
    }
    ++level_;
    if (!nactiLevel(udalosti))
      return false;
    if (pole_.zbyvaCihel() > 0)
      return true;
  }
}

TUdalosti TPartie::Rozjed() {
  TUdalosti udalosti;
  if (stav_ == TStavHry::ZadnaHra)
    udalosti = NovaHra();
  if (levelVeHre())
    stav_ = TStavHry::Bezi;
  return udalosti;
}

void TPartie::Pozastav() {
  if (stav_ == TStavHry::Bezi)
    stav_ = TStavHry::Pozastavena;
}

void TPartie::PrepniPauzu() {
  if (!levelVeHre())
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

// The ball halts next to its start on the next level, turned and moved as the
// step that cleared the last one would have moved it.
void TPartie::dohranLevel(TKontakt kontakt, TUdalosti &udalosti) {
  stav_ = TStavHry::Ceka;
  if (zkouska_)
    return skonci(TStavHry::Vyhra, TDruhUdalosti::Vyhra, udalosti);
  if (!nactiDalsiHratelny(udalosti))
    return;
  pole_.NaStart();
  pole_.Otoc(kontakt);
  pole_.PohniMicek();
  udalosti.pridej({TDruhUdalosti::NovyLevel});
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
