// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hra.h"

#include "game/PosluchacHry.h"
#include "player/TextDuvodu.h"
#include "rules/Cihlobij.h"

#include <QCoreApplication>
#include <QDateTime>

std::unique_ptr<THra> THra::Vytvor(TPosluchacHry &posluchac, QString &chyba) {
  TObrazkyHry obrazky;
  if (const TVysledek<void> nacteno = obrazky.NactiMicekAPlosinu(); !nacteno) {
    chyba = nacteno.chyba().text;
    return nullptr;
  }
  return std::unique_ptr<THra>(new THra(posluchac, std::move(obrazky)));
}

THra::THra(TPosluchacHry &posluchac, TObrazkyHry obrazky)
    : posluchac_(posluchac), obrazky_(std::move(obrazky)),
      partie_(levely_, obrazky_.micek().width(), obrazky_.micek().height(),
              obrazky_.plosina().width(), obrazky_.plosina().height()) {
  tempo_.setInterval(rychlost_.interval(0));
  casovac_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&casovac_, &QTimer::timeout, [this] { Tik(); });
}

void THra::NovaHra(int odLevelu) {
  UkonciPrehravani();
  zacniZaznam(odLevelu);
  hotovo(partie_.NovaHra(odLevelu));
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
  UkonciPrehravani();
  zaznam_.reset();
  levely_.setZaznam(nullptr);
  if (levely_.pripravMapu(mapa))
    return hotovo(partie_.ZkusMapu(mapa));
  partie_.ZkusMapu(TMapa{});
  hotovo(partie_.KonecHry());
}

void THra::Rozjed() {
  if (prehrani_)
    return PrehravejDal(true);
  // With no game begun one is begun first, recorded, and set going.
  if (partie_.stav() == TStavHry::ZadnaHra)
    zacniZaznam(1);
  hotovo(partie_.Rozjed());
}

void THra::Pozastav() {
  if (prehrani_)
    return PrehravejDal(false);
  partie_.Pozastav();
  hotovo({});
}

void THra::PrepniPauzu() {
  if (prehrani_)
    return PrehravejDal(!casovac_.isActive());
  partie_.PrepniPauzu();
  hotovo({});
}

void THra::Prerus() {
  if (prehrani_)
    return UkonciPrehravani();
  opustena_ = partie_.levelVeHre();
  partie_.Prerus();
  hotovo({});
}

// Only a running ball lets the paddle follow the pointer, and only then is
// there anything to show.
void THra::PohybMysi(int x, int y) {
  if (!partie_.bezi() || prehrani_)
    return;
  if (ovladani_ == TOvladaniPlosiny::Plynule)
    partie_.PohybMysiPlynule(x);
  else
    partie_.PohybMysi(x, y);
  posluchac_.zmena();
}

void THra::DrzKlavesu(int smer, bool drzi) { partie_.DrzKlavesu(smer, drzi); }

int THra::Tik() {
  if (prehrani_)
    return pretaci() ? pretocKus() : tikPrehravani();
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
    const TUdalosti udalosti = partie_.Krok();
    if (zaznam_)
      zaznam_->PridejKrok(partie_.plosinaKroku());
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
  const TKonecZaznamu konec =
      opustena_ ? TKonecZaznamu::Opustena : KonecPartie(partie_);
  zaznam_->setVysledek(konec, partie_.skore(), partie_.level(),
                       partie_.zivoty());
}

// The game takes over the replayed one's state: its pictures must be of the
// sizes the record was played with, or the game would go on by other rules
// than its record's.
bool THra::PokracujZeZaznamu(TPrehranyZaznam &prehrany, QString &chyba) {
  const TOvereniZaznamu &overeni = prehrany.overeni();
  if (!overeni.souhlasi || overeni.konec != TKonecZaznamu::Rozehrana) {
    chyba =
        overeni.duvod
            ? TextDuvodu(*overeni.duvod)
            : QCoreApplication::translate("THra", "hra v záznamu už skončila");
    return false;
  }
  const THlavickaZaznamu &h = prehrany.zaznam().hlavicka();
  if (QSize(h.sirkaMicku, h.vyskaMicku) != obrazky_.micek().size() ||
      QSize(h.sirkaPlosiny, h.vyskaPlosiny) != obrazky_.plosina().size()) {
    chyba = QCoreApplication::translate(
        "THra", "míček nebo plošina mají jinou velikost, než se s nimi hrálo");
    return false;
  }
  UkonciPrehravani();
  if (prehrany.mapa() && !levely_.pripravMapu(*prehrany.mapa())) {
    chyba = levely_.vezmiChybu().value_or(TNehratelnyLevel{}).text;
    return false;
  }
  partie_.PokracujJako(prehrany.partie());
  partie_.Pozastav();
  zaznam_.emplace(prehrany.vezmiZaznam());
  ++poradiZaznamu_;
  opustena_ = false;
  levely_.setZaznam(&*zaznam_);
  TUdalosti udalosti;
  udalosti.pridej({TDruhUdalosti::NovyLevel});
  hotovo(udalosti);
  return true;
}

bool THra::Prehraj(TZaznam zaznam, QString &chyba) {
  UkonciPrehravani();
  partie_.Pozastav();
  prehravany_.emplace(std::move(zaznam));
  prehrani_ = std::make_unique<TPrehraniZaznamu>(*prehravany_);
  const TUdalosti udalosti = prehrani_->Zacni();
  if (prehrani_->mapa() && !levely_.pripravMapu(*prehrani_->mapa())) {
    chyba = levely_.vezmiChybu().value_or(TNehratelnyLevel{}).text;
    UkonciPrehravani();
    return false;
  }
  if (!udalosti.empty())
    posluchac_.udalosti(udalosti);
  PrehravejDal(true);
  return true;
}

TPrehravani THra::prehravani() const {
  if (!prehrani_)
    return TPrehravani::Zadne;
  if (prehrani_->naKonci())
    return TPrehravani::Dohrano;
  return casovac_.isActive() ? TPrehravani::Bezi : TPrehravani::Stoji;
}

void THra::PrehravejDal(bool dal) {
  if (!prehrani_)
    return;
  pretaceni_ = TPretaceni::Ne;
  tempo_.Zacni();
  if (dal && !prehrani_->naKonci())
    spust();
  else
    casovac_.stop();
  posluchac_.zmena();
}

// The game played before is shown again as it was left, its bricks'
// pictures read again for it.
void THra::UkonciPrehravani() {
  if (!prehrani_)
    return;
  prehrani_.reset();
  prehravany_.reset();
  pretaceni_ = TPretaceni::Ne;
  casovac_.stop();
  TMapa kody{};
  for (int sloupec = 1; sloupec <= Cihlobij::Sloupcu; ++sloupec)
    for (int radek = 1; radek <= Cihlobij::Radku; ++radek)
      kody[Cihlobij::IndexBunky(sloupec, radek)] =
          partie_.pole().bunka(sloupec, radek).kod;
  levely_.pripravMapu(kody);
  levely_.vezmiChybu();
  posluchac_.zmena();
}

// A record halted takes no step, as a ball at rest does not.
int THra::tikPrehravani() {
  if (!casovac_.isActive())
    return 0;
  zrychli();
  int kroku = 0;
  TUdalosti udalosti;
  for (int splatne = tempo_.Kroku() * nasobek_;
       kroku < splatne && krokPrehravani(udalosti); ++kroku)
    if (!udalosti.empty())
      posluchac_.udalosti(udalosti);
  if (prehrani_->naKonci())
    casovac_.stop();
  naplanuj();
  if (kroku > 0)
    posluchac_.zmena();
  ohlasChybu();
  return kroku;
}

bool THra::krokPrehravani(TUdalosti &udalosti) {
  const std::optional<TUdalosti> krok = prehrani_->Krok();
  if (!krok)
    return false;
  udalosti = *krok;
  if (udalosti.ma(TDruhUdalosti::NovyLevel) && prehrani_->mapa())
    levely_.pripravMapu(*prehrani_->mapa());
  return true;
}

void THra::PrehrajDalsiLevel() { pretoc(TPretaceni::NaDalsiLevel); }

void THra::PrehrajNaKonec() { pretoc(TPretaceni::NaKonec); }

// The first lot at once: a short record is there before the command returns.
void THra::pretoc(TPretaceni kam) {
  if (!prehrani_ || prehrani_->naKonci())
    return;
  if (pretaceni_ == TPretaceni::Ne)
    poPretaceniDal_ = casovac_.isActive();
  pretaceni_ = kam;
  pretocKus();
}

// One lot of steps on the way; the timer brings the next at once, after
// whatever else the window has to do. Only the last step's events are told,
// once there: a jump over thousands of steps is one change, not thousands of
// bounces.
int THra::pretocKus() {
  TUdalosti udalosti;
  bool tam = false;
  int kroku = 0;
  while (!tam && kroku < KrokuNajednou) {
    if (!krokPrehravani(udalosti))
      break;
    ++kroku;
    tam = prehrani_->naKonci() || (pretaceni_ == TPretaceni::NaDalsiLevel &&
                                   udalosti.ma(TDruhUdalosti::NovyLevel));
  }
  if (tam || prehrani_->naKonci()) {
    pretaceni_ = TPretaceni::Ne;
    if (!udalosti.empty())
      posluchac_.udalosti(udalosti);
    if (poPretaceniDal_ && !prehrani_->naKonci()) {
      tempo_.Zacni();
      spust();
    } else {
      casovac_.stop();
    }
  } else {
    casovac_.start(0);
  }
  posluchac_.zmena();
  ohlasChybu();
  return kroku;
}

void THra::setRychlost(TRychlost rychlost) {
  rychlost_ = rychlost;
  tempo_.setInterval(rychlost_.interval(partie().krokuVLevelu()));
  naplanuj();
}

// The interval for the steps taken on the level shown so far; the time
// towards the next step is kept, so the pace changes without a jolt.
void THra::zrychli() {
  tempo_.zmenInterval(rychlost_.interval(partie().krokuVLevelu()));
}

// Qt's timers count whole milliseconds: rounded up, a tick never comes
// before its step is due, and comes at most a millisecond after.
void THra::naplanuj() {
  if (casovac_.isActive() && !pretaci())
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
  if (prehrani_ || partie_.bezi() == casovac_.isActive())
    return;
  tempo_.Zacni();
  if (partie_.bezi())
    spust();
  else
    casovac_.stop();
}

void THra::ohlasChybu() {
  const std::optional<TNehratelnyLevel> chyba = levely_.vezmiChybu();
  if (!chyba)
    return;
  if (chyba->jenZprava)
    posluchac_.zprava(chyba->text);
  else
    posluchac_.chyba(chyba->text);
}
