// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SezeniHry.h"

std::unique_ptr<TSezeniHry> TSezeniHry::Vytvor(TPosluchacHry &okno,
                                               TUlozisteZaznamu zaznamy,
                                               QString &chyba) {
  TObrazkyHry obrazky;
  if (!obrazky.NactiMicekAPlosinu(chyba))
    return nullptr;
  return std::unique_ptr<TSezeniHry>(
      new TSezeniHry(okno, std::move(zaznamy), obrazky));
}

TSezeniHry::TSezeniHry(TPosluchacHry &okno, TUlozisteZaznamu zaznamy,
                       const TObrazkyHry &obrazky)
    : okno_(okno), hra_(hrana_, obrazky), prehravac_(okno, obrazky),
      ukladani_(std::move(zaznamy)) {}

const TPartie &TSezeniHry::partie() const {
  return prehrava() ? prehravac_.partie() : hra_.partie();
}

const TObrazkyHry &TSezeniHry::obrazky() const {
  return prehrava() ? prehravac_.obrazky() : hra_.obrazky();
}

QString TSezeniHry::NovaHra(int odLevelu) {
  prehravac_.Ukonci();
  QString chyba = ukladani_.PredNovouHrou(hra_);
  hra_.NovaHra(odLevelu);
  return chyba;
}

void TSezeniHry::ZkusMapu(const TMapa &mapa) {
  prehravac_.Ukonci();
  hra_.ZkusMapu(mapa);
}

void TSezeniHry::Rozjed() {
  if (prehrava())
    return prehravac_.PrehravejDal(true);
  hra_.Rozjed();
}

void TSezeniHry::Pozastav() {
  if (prehrava())
    return prehravac_.PrehravejDal(false);
  hra_.Pozastav();
}

void TSezeniHry::PrepniPauzu() {
  if (prehrava())
    return prehravac_.PrehravejDal(!prehravac_.bezi());
  hra_.PrepniPauzu();
}

// The game played halts while the record is watched, as its ball does when
// the window loses the player.
bool TSezeniHry::Prehraj(TZaznam zaznam, QString &chyba) {
  if (hra_.partie().bezi())
    hra_.Pozastav();
  return prehravac_.Prehraj(std::move(zaznam), chyba);
}

void TSezeniHry::UkonciPrehravani() { prehravac_.Ukonci(); }

void TSezeniHry::setRychlost(TRychlost rychlost) {
  hra_.setRychlost(rychlost);
  prehravac_.setRychlost(rychlost);
}

QString TSezeniHry::Skonci() {
  prehravac_.Ukonci();
  return ukladani_.NaKonci(hra_);
}

void TSezeniHry::THrana::udalosti(const TUdalosti &udalosti) {
  sezeni_.okno_.udalosti(udalosti);
}

// The record is on disk before the window shows the change, which may ask
// the player something; a failure to keep it is told after.
void TSezeniHry::THrana::zmena() {
  const QString chyba = sezeni_.ukladani_.Obnov(sezeni_.hra_);
  sezeni_.okno_.zmena();
  if (!chyba.isEmpty())
    sezeni_.okno_.chyba(chyba);
}

void TSezeniHry::THrana::zprava(const QString &text) {
  sezeni_.okno_.zprava(text);
}

void TSezeniHry::THrana::chyba(const QString &text) {
  sezeni_.okno_.chyba(text);
}
