// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hra.h"

#include "game/PosluchacHry.h"
#include "player/TextDuvodu.h"
#include "rules/Cihlobij.h"
#include "storage/UlozisteLevelu.h"

#include <QCoreApplication>
#include <QDateTime>

std::unique_ptr<THra> THra::Vytvor(TPosluchacHry &posluchac,
                                   const TUlozisteLevelu &levely,
                                   QString &chyba) {
  TObrazkyHry obrazky(levely.slozkaDat());
  if (const TVysledek<void> nacteno = obrazky.NactiMicekAPlosinu(); !nacteno) {
    chyba = nacteno.chyba().text;
    return nullptr;
  }
  return std::unique_ptr<THra>(new THra(posluchac, levely, std::move(obrazky)));
}

THra::THra(TPosluchacHry &posluchac, const TUlozisteLevelu &levely,
           TObrazkyHry obrazky)
    : posluchac_(posluchac), obrazky_(std::move(obrazky)),
      levely_(levely, obrazky_),
      partie_(obrazky_.micek().width(), obrazky_.micek().height(),
              obrazky_.plosina().width(), obrazky_.plosina().height()) {
  tempo_.setInterval(rychlost_.interval(0));
  casovac_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&casovac_, &QTimer::timeout, [this] { Tik(); });
}

void THra::NovaHra(int odLevelu) {
  zacniZaznam(odLevelu);
  partie_.NovaHra(odLevelu);
  hotovo(dodejLevely());
}

// The levels the game waits for, read between steps: a level that cannot be
// read ends the game, and why is told once the change is shown.
TUdalosti THra::dodejLevely() {
  TUdalosti udalosti;
  while (const std::optional<TCekaniNaLevel> cekani = partie_.cekaNaLevel()) {
    if (cekani->volnoVyhrava && !levely_.Existuje(cekani->cislo)) {
      udalosti.pridej(partie_.ZadnyLevel());
      continue;
    }
    const TVysledek<TMapa> mapa = levely_.Nacti(cekani->cislo);
    if (!mapa)
      nehratelny_ = mapa.chyba();
    udalosti.pridej(
        partie_.PolozLevel(mapa ? std::optional<TMapa>(*mapa) : std::nullopt));
  }
  return udalosti;
}

// Every game but a practice one is recorded from its first level on: the
// levels as they are read, the paddle at every step.
void THra::zacniZaznam(int odLevelu) {
  THlavickaZaznamu hlavicka;
  hlavicka.datum = QDateTime::currentSecsSinceEpoch();
  hlavicka.rychlost = rychlost_;
  hlavicka.sirkaMicku = obrazky_.micek().width();
  hlavicka.vyskaMicku = obrazky_.micek().height();
  hlavicka.sirkaPlosiny = obrazky_.plosina().width();
  hlavicka.vyskaPlosiny = obrazky_.plosina().height();
  hlavicka.prvniLevel = odLevelu;
  zaznam_.emplace(std::move(hlavicka));
  ++poradiZaznamu_;
  opustena_ = false;
  levely_.setZaznam(&*zaznam_);
}

// A grid whose pictures cannot be shown ends the practice game at once.
void THra::ZkusMapu(const TMapa &mapa) {
  zaznam_.reset();
  levely_.setZaznam(nullptr);
  const TVysledek<void> obrazky = levely_.pripravMapu(mapa);
  if (obrazky)
    return hotovo(partie_.ZkusMapu(mapa));
  nehratelny_ = obrazky.chyba();
  partie_.ZkusMapu(TMapa{});
  hotovo(partie_.KonecHry());
}

void THra::Rozjed() {
  // With no game begun one is begun first, recorded, and set going.
  TUdalosti udalosti;
  if (partie_.stav() == TStavHry::ZadnaHra) {
    zacniZaznam(1);
    partie_.NovaHra(1);
    udalosti = dodejLevely();
  }
  partie_.Rozjed();
  hotovo(udalosti);
}

void THra::Pozastav() {
  partie_.Pozastav();
  hotovo({});
}

void THra::PrepniPauzu() {
  partie_.PrepniPauzu();
  hotovo({});
}

void THra::Prerus() {
  opustena_ = partie_.levelVeHre();
  partie_.Prerus();
  hotovo({});
}

// Only a running ball lets the paddle follow the pointer, and only then is
// there anything to show.
void THra::PohybMysi(int x, int y) {
  if (!partie_.bezi())
    return;
  if (ovladani_ == TOvladaniPlosiny::Plynule)
    partie_.PohybMysiPlynule(x);
  else
    partie_.PohybMysi(x, y);
  posluchac_.zmena();
}

void THra::DrzKlavesu(int smer, bool drzi) { partie_.DrzKlavesu(smer, drzi); }

int THra::Tik() {
  int kroku = 0;
  // A game longer than its record can hold is left at its last step
  // recorded: what the player saw is then what the record replays to, and a
  // game resumed from it goes on from there.
  bool plny = false;
  for (int splatne = tempo_.Kroku(); kroku < splatne && partie_.bezi();
       ++kroku) {
    plny = zaznam_ && !zaznam_->VejdeSeKrok(TPartie::NejvicPreskocenychZaSebou);
    if (plny) {
      opustena_ = true;
      partie_.Prerus();
      break;
    }
    TUdalosti udalosti = partie_.Krok();
    if (zaznam_)
      zaznam_->PridejKrok(partie_.plosinaKroku());
    udalosti.pridej(dodejLevely());
    if (!udalosti.empty())
      posluchac_.udalosti(udalosti);
  }
  kroku_ += kroku;
  zapisVysledek();
  casovacPodleStavu();
  naplanuj();
  if (kroku > 0 || plny)
    posluchac_.zmena();
  if (plny)
    posluchac_.zprava(QCoreApplication::translate(
        "THra", "Záznam této hry je plný: delší hru by už nešlo přehrát ani "
                "ověřit. Hra proto končí zde, jako byste ji opustili; její "
                "záznam zůstává mezi odehranými hrami."));
  ohlasChybu();
  return kroku;
}

void THra::setJmenoDoZaznamu(const std::string &jmeno) {
  if (zaznam_)
    zaznam_->setJmeno(jmeno);
}

void THra::zapisVysledek() {
  if (!zaznam_)
    return;
  const TKonecHry konec =
      opustena_ ? TKonecHry::Opustena : KonecPartie(partie_);
  zaznam_->setVysledek(konec, partie_.skore(), partie_.level(),
                       partie_.zivoty());
}

// The game takes over the replayed one's state: its pictures must be of the
// sizes the record was played with, or the game would go on by other rules
// than its record's.
TVysledek<void> THra::PokracujZeZaznamu(TPrehranyZaznam &prehrany) {
  const TOvereniZaznamu &overeni = prehrany.overeni();
  if (!overeni.souhlasi || overeni.konec != TKonecHry::Rozehrana)
    return TChyba{TDruhChyby::Nevhodny,
                  {},
                  overeni.duvod ? TextDuvodu(*overeni.duvod)
                                : QCoreApplication::translate(
                                      "THra", "hra v záznamu už skončila")};
  const THlavickaZaznamu &h = prehrany.zaznam().hlavicka();
  if (QSize(h.sirkaMicku, h.vyskaMicku) != obrazky_.micek().size() ||
      QSize(h.sirkaPlosiny, h.vyskaPlosiny) != obrazky_.plosina().size())
    return TChyba{TDruhChyby::Nevhodny,
                  {},
                  QCoreApplication::translate("THra",
                                              "míček nebo plošina mají jinou "
                                              "velikost, než se s nimi hrálo")};
  if (prehrany.mapa())
    if (const TVysledek<void> obrazky = levely_.pripravMapu(*prehrany.mapa());
        !obrazky)
      return obrazky;
  partie_.PokracujJako(prehrany.partie());
  partie_.Pozastav();
  zaznam_.emplace(prehrany.vezmiZaznam());
  ++poradiZaznamu_;
  opustena_ = false;
  levely_.setZaznam(&*zaznam_);
  TUdalosti udalosti;
  udalosti.pridej({TDruhUdalosti::NovyLevel});
  hotovo(udalosti);
  return {};
}

void THra::setRychlost(TRychlost rychlost) {
  rychlost_ = rychlost;
  tempo_.setInterval(rychlost_.interval(partie_.krokuVLevelu()));
  naplanuj();
}

// The interval for the steps taken on the level shown so far; the time
// towards the next step is kept, so the pace changes without a jolt.
void THra::zrychli() {
  tempo_.zmenInterval(rychlost_.interval(partie_.krokuVLevelu()));
}

// Qt's timers count whole milliseconds: rounded up, a tick never comes
// before its step is due, and comes at most a millisecond after.
void THra::naplanuj() {
  if (casovac_.isActive())
    spust();
}

void THra::spust() {
  const auto doDalsiho =
      std::chrono::ceil<std::chrono::milliseconds>(tempo_.DoDalsiho());
  casovac_.start(static_cast<int>(doDalsiho.count()));
}

void THra::hotovo(const TUdalosti &udalosti) {
  zapisVysledek();
  if (!udalosti.empty())
    posluchac_.udalosti(udalosti);
  casovacPodleStavu();
  posluchac_.zmena();
  ohlasChybu();
}

// Steps are counted afresh from every start and stop; a new level shows its
// pace at once.
void THra::casovacPodleStavu() {
  zrychli();
  if (partie_.bezi() == casovac_.isActive())
    return;
  tempo_.Zacni();
  if (partie_.bezi())
    spust();
  else
    casovac_.stop();
}

void THra::ohlasChybu() {
  const std::optional<TChyba> chyba = std::exchange(nehratelny_, std::nullopt);
  if (!chyba)
    return;
  if (chyba->druh == TDruhChyby::NelzeOtevrit)
    posluchac_.zprava(chyba->text);
  else
    posluchac_.chyba(chyba->text);
}
