// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/PrehraniZaznamu.h"

// Replays a recorded game through the rules and compares the outcome with what the record's header
// claims. Zacni lays out the first level, then each Krok feeds one recorded paddle position to the
// game; this object is itself the game's source of levels, so the grids come from the record.
// Dohraj drives that to the end and fills in the verdict. The record is held by reference and must
// outlive the replay.
TPrehraniZaznamu::TPrehraniZaznamu(const TZaznam &zaznam)
    : zaznam_(zaznam), cteni_(zaznam.CteniKroku()),
      partie_(zaznam.hlavicka().sirkaMicku, zaznam.hlavicka().vyskaMicku,
              zaznam.hlavicka().sirkaPlosiny, zaznam.hlavicka().vyskaPlosiny) {}

// Starts the game anew but leaves the step counter, the reading position and chyba_ as they are,
// so it belongs once, before the first Krok.
TUdalosti TPrehraniZaznamu::Zacni() {
  partie_.NovaHra(zaznam_.hlavicka().prvniLevel);
  return DodejLevely(partie_, *this);
}

std::optional<TUdalosti> TPrehraniZaznamu::Krok() {
  if (naKonci())
    return std::nullopt;
  // Steps are left but no level is in play. The reason counts steps from 1: with 500 taken, it
  // names step 501.
  if (!partie_.levelVeHre()) {
    chyba_ = {TKodDuvodu::KrokyPoKonci, {krok_ + 1}};
    return std::nullopt;
  }
  const std::optional<int> x = cteni_.Dalsi();
  if (!x) {
    chyba_ = {TKodDuvodu::KrokyPoskozene};
    return std::nullopt;
  }
  if (!partie_.bezi())
    partie_.Rozjed();
  TUdalosti udalosti = partie_.KrokSPlosinou(*x);
  udalosti.pridej(DodejLevely(partie_, *this));
  ++krok_;
  return udalosti;
}

// The game lays out the last level it loaded.
const TMapa *TPrehraniZaznamu::mapa() const {
  return mapa_ ? &*mapa_ : nullptr;
}

bool TPrehraniZaznamu::Existuje(int cislo) const {
  return zaznam_.level(cislo) != nullptr;
}

std::optional<TMapa> TPrehraniZaznamu::Nacti(int cislo) {
  const TLevelZaznamu *l = zaznam_.level(cislo);
  // A level the record lacks empties mapa_ too, so mapa() then gives null rather than the grid
  // before it.
  mapa_ = l ? l->mapa() : std::nullopt;
  return mapa_;
}

TKonecHry KonecPartie(const TPartie &partie) {
  switch (partie.stav()) {
  case TStavHry::Vyhra:
    return TKonecHry::Vyhra;
  case TStavHry::Konec:
    return TKonecHry::GameOver;
  default:
    return TKonecHry::Rozehrana;
  }
}

namespace {

// A game left before its end replays to a game still going on.
TKonecHry jakoPrehrani(TKonecHry konec) {
  return konec == TKonecHry::Opustena ? TKonecHry::Rozehrana : konec;
}

} // namespace

TOvereniZaznamu Dohraj(TPrehraniZaznamu &prehrani, std::stop_token stop) {
  // Asked now and then only: the steps are far cheaper than the question.
  constexpr long KrokuMeziOtazkami = 1 << 16;
  prehrani.Zacni();
  TOvereniZaznamu o;
  // Krok gives nothing both at the end and on an error, told apart below by chyba(). The first
  // question comes after step 65536, so a shorter record is played out even when a stop was
  // requested.
  while (prehrani.Krok())
    if (prehrani.krok() % KrokuMeziOtazkami == 0 && stop.stop_requested()) {
      o.preruseno = true;
      o.duvod = {TKodDuvodu::OvereniPreruseno};
      o.kroku = prehrani.krok();
      return o;
    }
  const TPartie &partie = prehrani.partie();
  o.konec = KonecPartie(partie);
  o.skore = partie.skore();
  o.level = partie.level();
  o.zivoty = partie.zivoty();
  o.kroku = prehrani.krok();
  const THlavickaZaznamu &h = prehrani.zaznam().hlavicka();
  const auto tvrdi = [](std::int64_t vyjde, std::int64_t zaznam) {
    return std::array<std::int64_t, 3>{vyjde, zaznam};
  };
  // An error goes first, since the totals are then those of a game broken off; after it, only the
  // first difference is reported.
  if (prehrani.chyba())
    o.duvod = prehrani.chyba();
  else if (o.konec != jakoPrehrani(h.konec))
    o.duvod = {TKodDuvodu::JinyKonec,
               tvrdi(static_cast<std::int64_t>(o.konec),
                     static_cast<std::int64_t>(jakoPrehrani(h.konec)))};
  else if (o.skore != h.skore)
    o.duvod = {TKodDuvodu::JineSkore, tvrdi(o.skore, h.skore)};
  else if (o.level != h.level)
    o.duvod = {TKodDuvodu::JinyLevel, tvrdi(o.level, h.level)};
  else if (o.zivoty != h.zivoty)
    o.duvod = {TKodDuvodu::JineZivoty, tvrdi(o.zivoty, h.zivoty)};
  o.souhlasi = !o.duvod;
  return o;
}

TOvereniZaznamu OverZaznam(const TZaznam &zaznam, std::stop_token stop) {
  TPrehraniZaznamu prehrani(zaznam);
  return Dohraj(prehrani, std::move(stop));
}
