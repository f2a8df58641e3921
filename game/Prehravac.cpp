// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Prehravac.h"

#include "game/PosluchacHry.h"

TPrehravac::TPrehravac(TPosluchacHry &posluchac, TObrazkyHry obrazky)
    : posluchac_(posluchac), obrazky_(std::move(obrazky)) {
  tempo_.setInterval(rychlost_.interval(0));
  casovac_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&casovac_, &QTimer::timeout, [this] { Tik(); });
}

TVysledek<void> TPrehravac::Prehraj(TZaznam zaznam) {
  Ukonci();
  zaznam_.emplace(std::move(zaznam));
  prehrani_ = std::make_unique<TPrehraniZaznamu>(*zaznam_);
  const TUdalosti udalosti = prehrani_->Zacni();
  if (const TVysledek<void> nacteno = nactiCihly(); !nacteno) {
    Ukonci();
    return nacteno;
  }
  if (!udalosti.empty())
    posluchac_.udalosti(udalosti);
  PrehravejDal(true);
  return {};
}

void TPrehravac::Ukonci() {
  if (!prehrani_)
    return;
  prehrani_.reset();
  zaznam_.reset();
  pretaceni_ = TPretaceni::Ne;
  casovac_.stop();
  posluchac_.zmena();
}

TPrehravani TPrehravac::stav() const {
  if (!prehrani_)
    return TPrehravani::Zadne;
  if (prehrani_->naKonci())
    return TPrehravani::Dohrano;
  return casovac_.isActive() ? TPrehravani::Bezi : TPrehravani::Stoji;
}

void TPrehravac::PrehravejDal(bool dal) {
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

void TPrehravac::setRychlost(TRychlost rychlost) {
  rychlost_ = rychlost;
  tempo_.setInterval(rychlost_.interval(krokuVLevelu()));
  naplanuj();
}

// The grid of the level the record stands on, as recorded.
TVysledek<void> TPrehravac::nactiCihly() {
  if (!prehrani_->mapa())
    return {};
  return obrazky_.NactiCihly(*prehrani_->mapa());
}

// A level whose pictures cannot be read is still played, with the pictures
// held before; that they could not be is told.
bool TPrehravac::krokZaznamu(TUdalosti &udalosti) {
  const std::optional<TUdalosti> krok = prehrani_->Krok();
  if (!krok)
    return false;
  udalosti = *krok;
  if (udalosti.ma(TDruhUdalosti::NovyLevel))
    if (const TVysledek<void> nacteno = nactiCihly(); !nacteno)
      posluchac_.chyba(nacteno.chyba().text);
  return true;
}

int TPrehravac::Tik() {
  if (!prehrani_)
    return 0;
  return pretaci() ? pretocKus() : tikHrani();
}

// A record halted takes no step, as a ball at rest does not.
int TPrehravac::tikHrani() {
  if (!casovac_.isActive())
    return 0;
  zrychli();
  int kroku = 0;
  TUdalosti udalosti;
  for (int splatne = tempo_.Kroku() * nasobek_;
       kroku < splatne && krokZaznamu(udalosti); ++kroku)
    if (!udalosti.empty())
      posluchac_.udalosti(udalosti);
  if (prehrani_->naKonci())
    casovac_.stop();
  naplanuj();
  if (kroku > 0)
    posluchac_.zmena();
  return kroku;
}

void TPrehravac::NaDalsiLevel() { pretoc(TPretaceni::NaDalsiLevel); }

void TPrehravac::NaKonec() { pretoc(TPretaceni::NaKonec); }

// The first lot at once: a short record is there before the command returns.
void TPrehravac::pretoc(TPretaceni kam) {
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
int TPrehravac::pretocKus() {
  TUdalosti udalosti;
  bool tam = false;
  int kroku = 0;
  while (!tam && kroku < KrokuNajednou) {
    if (!krokZaznamu(udalosti))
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
  return kroku;
}

// The interval for the steps taken on the level shown so far; the time
// towards the next step is kept, so the pace changes without a jolt.
void TPrehravac::zrychli() {
  tempo_.zmenInterval(rychlost_.interval(krokuVLevelu()));
}

long TPrehravac::krokuVLevelu() const {
  return prehrani_ ? prehrani_->partie().krokuVLevelu() : 0;
}

void TPrehravac::naplanuj() {
  if (casovac_.isActive() && !pretaci())
    spust();
}

// Qt's timers count whole milliseconds: rounded up, a tick never comes
// before its step is due, and comes at most a millisecond after.
void TPrehravac::spust() {
  const auto doDalsiho =
      std::chrono::ceil<std::chrono::milliseconds>(tempo_.DoDalsiho());
  casovac_.start(static_cast<int>(doDalsiho.count()));
}
