// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SezeniHry.h"

#include "player/JmenoHrace.h"
#include "storage/UlozisteLevelu.h"

#include <QDateTime>

#include <pwd.h>
#include <unistd.h>

namespace {

// Offered as the name for a first entry in the table.
QString jmenoPrihlaseni() {
  QString jmeno = qEnvironmentVariable("USER");
  if (jmeno.isEmpty())
    if (const passwd *uzivatel = ::getpwuid(::geteuid()))
      jmeno = QString::fromLocal8Bit(uzivatel->pw_name);
  return jmeno;
}

} // namespace

std::unique_ptr<TSezeniHry> TSezeniHry::Vytvor(TPosluchacHry &okno,
                                               TOtazkyHrace &otazky,
                                               TZavislosti zavislosti,
                                               QString &chyba) {
  TObrazkyHry obrazky(zavislosti.levely.slozkaDat());
  if (const TVysledek<void> nacteno = obrazky.NactiMicekAPlosinu(); !nacteno) {
    chyba = nacteno.chyba().text;
    return nullptr;
  }
  return std::unique_ptr<TSezeniHry>(
      new TSezeniHry(okno, otazky, std::move(zavislosti), obrazky));
}

TSezeniHry::TSezeniHry(TPosluchacHry &okno, TOtazkyHrace &otazky,
                       TZavislosti zavislosti, const TObrazkyHry &obrazky)
    : okno_(okno), zvuk_(zavislosti.zvuk), otazky_(otazky),
      hra_(hrana_, zavislosti.levely, obrazky), prehravac_(sledovany_, obrazky),
      ukladani_(TUlozisteZaznamu(zavislosti.soubory.zaznamy().slozka())),
      overovani_(zavislosti.soubory.overovani()),
      nejlepsi_(zavislosti.soubory.nejlepsi()) {}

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
TVysledek<void> TSezeniHry::Prehraj(TZaznam zaznam) {
  if (hra_.partie().bezi())
    hra_.Pozastav();
  return prehravac_.Prehraj(std::move(zaznam));
}

TVysledek<void> TSezeniHry::PrehrajSoubor(const QString &soubor) {
  TNactenyZaznam nacteny = TUlozisteZaznamu::Nacti(soubor);
  if (!nacteny.zaznam)
    return nacteny.zaznam.chyba();
  return Prehraj(std::move(*nacteny.zaznam));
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

void TSezeniHry::NabidniPokracovani() {
  // Not once a game of this run has begun: the file is then its own.
  if (prehrava() || hra_.poradiZaznamu() > 0)
    return;
  const QString cesta = ukladani_.uloziste().NajdiNabizenou();
  if (cesta.isEmpty())
    return;
  pokracovani_ = overovani_.Dohraj(
      cesta, &prijemce_,
      [this](std::shared_ptr<TDohranySoubor> dohrany) { nabidni(*dohrany); });
}

// A game begun meanwhile has a file of its own; the one read is kept as
// left, as if declined. One watched or practised meanwhile leaves the file to
// be offered at the next start.
void TSezeniHry::nabidni(TDohranySoubor &dohrany) {
  pokracovani_ = std::stop_source(std::nostopstate);
  if (const QString proc = dohrany.procNelzePokracovat(); !proc.isEmpty())
    return ohlas(ukladani_.uloziste().UschovejNabizenou(proc));
  TPrehranyZaznam &prehrany = *dohrany.prehrany;
  if (hra_.poradiZaznamu() > 0)
    return ohlas(ukladani_.OdlozNabizenou(prehrany.vezmiZaznam()));
  if (prehrava() || hra_.partie().stav() != TStavHry::ZadnaHra)
    return;
  const TOvereniZaznamu &overeni = prehrany.overeni();
  if (!otazky_.Pokracovat(overeni.level, overeni.skore))
    return ohlas(ukladani_.OdlozNabizenou(prehrany.vezmiZaznam()));
  ohlas(ukladani_.Pokracuj(hra_, prehrany));
}

// Cancelling leaves the table as it was. A table that cannot be saved is
// still shown, the game in it.
void TSezeniHry::Dohrano() {
  const TPartie &partie = hra_.partie();
  if (partie.zkouska())
    return otazky_.ZpetDoEditoru();
  if (!partie.doTabulky())
    return;
  const TNejlepsiSkore tabulka = nejlepsi_.Tabulka();
  ohlasNejlepsi();
  ukladani_.uloziste().Procisti(tabulka.Zaznamy());
  if (!tabulka.Misto(partie.skore()))
    return;
  const std::optional<QString> jmeno = otazky_.Jmeno(
      partie.skore(), !tabulka.PosledniJmeno.isEmpty() ? tabulka.PosledniJmeno
                                                       : jmenoPrihlaseni());
  if (!jmeno)
    return;
  const QString ocistene = JmenoHrace::Ocisti(*jmeno);
  hra_.setJmenoDoZaznamu(ocistene.toStdString());
  const QString zaznam = ukladani_.SeJmenem(hra_);
  const TUlozisteSkore::TPridano pridano =
      nejlepsi_.Pridej({ocistene, partie.skore(), partie.level(),
                        QDateTime::currentDateTime(), hra_.rychlost(), zaznam});
  ohlasNejlepsi();
  otazky_.UkazNejlepsi(pridano.tabulka, pridano.misto);
}

// The window first: the sound follows what it shows.
void TSezeniHry::ohlasUdalosti(const TUdalosti &udalosti) {
  okno_.udalosti(udalosti);
  zvuk_.udalosti(udalosti);
}

void TSezeniHry::ohlas(const QString &chybaNeboNic) {
  if (!chybaNeboNic.isEmpty())
    okno_.chyba(chybaNeboNic);
}

void TSezeniHry::ohlasNejlepsi() {
  for (const QString &text : nejlepsi_.Hlaseni())
    okno_.chyba(text);
}

void TSezeniHry::THrana::udalosti(const TUdalosti &udalosti) {
  sezeni_.ohlasUdalosti(udalosti);
}

// The record is on disk before the window shows the change, which may ask
// the player something; a failure to keep it is told after.
void TSezeniHry::THrana::zmena() {
  if (sezeni_.hra_.poradiZaznamu() > 0)
    sezeni_.pokracovani_.request_stop();
  const QString chyba = sezeni_.ukladani_.PoZmene(sezeni_.hra_);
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

void TSezeniHry::TSledovany::udalosti(const TUdalosti &udalosti) {
  sezeni_.ohlasUdalosti(udalosti);
}

void TSezeniHry::TSledovany::zmena() { sezeni_.okno_.zmena(); }

void TSezeniHry::TSledovany::zprava(const QString &text) {
  sezeni_.okno_.zprava(text);
}

void TSezeniHry::TSledovany::chyba(const QString &text) {
  sezeni_.okno_.chyba(text);
}
