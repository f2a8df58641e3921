// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hra.h"

#include "game/PosluchacHry.h"
#include "rules/Cihlobij.h"

std::unique_ptr<THra> THra::Vytvor(TPosluchacHry &posluchac, QString &chyba) {
  TObrazkyHry obrazky;
  if (!obrazky.NactiMicekAPlosinu(chyba))
    return nullptr;
  return std::unique_ptr<THra>(new THra(posluchac, std::move(obrazky)));
}

THra::THra(TPosluchacHry &posluchac, TObrazkyHry obrazky)
    : posluchac_(posluchac), obrazky_(std::move(obrazky)),
      partie_(levely_, obrazky_.micek().width(), obrazky_.micek().height(),
              obrazky_.plosina().width(), obrazky_.plosina().height()) {
  casovac_.setInterval(Cihlobij::IntervalKroku);
  casovac_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&casovac_, &QTimer::timeout, [this] { Tik(); });
}

void THra::NovaHra(int odLevelu) { hotovo(partie_.NovaHra(odLevelu)); }

// A grid whose pictures cannot be shown ends the practice game at once.
void THra::ZkusMapu(const TMapa &mapa) {
  if (levely_.pripravMapu(mapa))
    return hotovo(partie_.ZkusMapu(mapa));
  partie_.ZkusMapu(TMapa{});
  hotovo(partie_.KonecHry());
}

void THra::Rozjed() { hotovo(partie_.Rozjed()); }

void THra::Pozastav() {
  partie_.Pozastav();
  hotovo({});
}

void THra::PrepniPauzu() {
  partie_.PrepniPauzu();
  hotovo({});
}

void THra::Prerus() {
  partie_.Prerus();
  hotovo({});
}

// Only a running ball lets the paddle follow the pointer, and only then is
// there anything to show.
void THra::PohybMysi(int x, int y) {
  if (!partie_.bezi())
    return;
  partie_.PohybMysi(x, y);
  posluchac_.zmena();
}

void THra::DrzKlavesu(int smer, bool drzi) { partie_.DrzKlavesu(smer, drzi); }

int THra::Tik() {
  int kroku = 0;
  for (int splatne = tempo_.Kroku(); kroku < splatne && partie_.bezi();
       ++kroku) {
    const TUdalosti udalosti = partie_.Krok();
    if (!udalosti.empty())
      posluchac_.udalosti(udalosti);
  }
  kroku_ += kroku;
  casovacPodleStavu();
  if (kroku > 0)
    posluchac_.zmena();
  ohlasChybu();
  return kroku;
}

void THra::setIntervalKroku(int ms) {
  casovac_.setInterval(ms);
  tempo_.setInterval(std::chrono::milliseconds(ms));
}

void THra::hotovo(const TUdalosti &udalosti) {
  if (!udalosti.empty())
    posluchac_.udalosti(udalosti);
  casovacPodleStavu();
  posluchac_.zmena();
  ohlasChybu();
}

// Steps are counted afresh from every start and stop.
void THra::casovacPodleStavu() {
  if (partie_.bezi() == casovac_.isActive())
    return;
  tempo_.Zacni();
  if (partie_.bezi())
    casovac_.start();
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
