// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ZobrazeniHry.h"

#include "game/NazvyVoleb.h"
#include "game/Prehravac.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Hints name only what works at that moment: a waiting ball goes with P or
// "Pokracuj", which then has the focus, so Enter and the space bar press it
// too.
QString radaPokracuj() {
  return QCoreApplication::translate(
      "TZobrazeniHry", "Míček vypustíte klávesou P nebo tlačítkem Pokracuj");
}

QString nadpisLevelu(const TPartie &partie) {
  return partie.zkouska()
             ? QCoreApplication::translate("TZobrazeniHry", "Zkouška")
             : QCoreApplication::translate("TZobrazeniHry", "Level %1")
                   .arg(partie.level());
}

} // namespace

QString TZobrazeniHry::Level(const TPartie &partie) {
  if (partie.stav() == TStavHry::ZadnaHra)
    return {};
  return partie.zkouska() ? QStringLiteral("–")
                          : QString::number(partie.level());
}

QString TZobrazeniHry::Skore(const TPartie &partie) {
  return partie.stav() == TStavHry::ZadnaHra ? QString()
                                             : QString::number(partie.skore());
}

// Before the first game and after one the player left: what the game is,
// how to begin, and the choices it will be played with.
TZpravaNaPoli TZobrazeniHry::uvod() const {
  return {QStringLiteral("Cihlobij"),
          QCoreApplication::translate(
              "TZobrazeniHry",
              "Hru začnete tlačítkem Start nebo klávesou Enter\n") +
              volby()};
}

// Each a key away, and in the menu Hra.
QString TZobrazeniHry::volby() const {
  return QCoreApplication::translate(
             "TZobrazeniHry", "Rychlost míčku: %1 (R) · Ovládání pálky: %2 (O)")
      .arg(NazevRychlosti(rychlost_), NazevOvladani(ovladani_));
}

Qt::CursorShape TZobrazeniHry::Kurzor(const TPartie &partie, bool prehrava,
                                      TOvladaniPlosiny ovladani) {
  if (!partie.bezi() || prehrava)
    return Qt::ArrowCursor;
  return ovladani == TOvladaniPlosiny::Plynule ? Qt::BlankCursor
                                               : Qt::CrossCursor;
}

void TZobrazeniHry::udalosti(const TUdalosti &udalosti) {
  for (const TUdalost &u : udalosti)
    druhy_ |= 1u << static_cast<unsigned>(u.druh);
}

bool TZobrazeniHry::bylo(TDruhUdalosti druh) const {
  return druhy_ & (1u << static_cast<unsigned>(druh));
}

// A text stays until something says otherwise: a command that changes
// nothing (a pause while the ball waits) leaves "Míček ztracen" standing.
TZobrazeniHry::TReakce TZobrazeniHry::obnov(const TPartie &partie) {
  const TStavHry stav = partie.stav();
  const bool jinyStav = stav != stav_;
  if (bylo(TDruhUdalosti::NovyLevel)) {
    micekAPlosina_ = true;
    konec_ = TKonecHry::Rozehrana;
  }
  switch (stav) {
  case TStavHry::ZadnaHra:
    naPoli_ = uvod();
    break;
  case TStavHry::Bezi:
    naPoli_ = {};
    break;
  case TStavHry::Pozastavena:
    naPoli_ = {
        QCoreApplication::translate("TZobrazeniHry", "Pauza"),
        QCoreApplication::translate("TZobrazeniHry", "Pokračujte klávesou P")};
    break;
  case TStavHry::Ceka:
    if (bylo(TDruhUdalosti::MicekZtracen))
      naPoli_ = {QCoreApplication::translate("TZobrazeniHry", "Míček ztracen"),
                 radaPokracuj()};
    else if (bylo(TDruhUdalosti::NovyLevel))
      naPoli_ = {nadpisLevelu(partie), radaPokracuj()};
    break;
  case TStavHry::Konec:
    if (bylo(TDruhUdalosti::GameOver)) {
      konec_ = TKonecHry::GameOver;
      naPoli_ = {QCoreApplication::translate("TZobrazeniHry", "Game Over"),
                 QCoreApplication::translate(
                     "TZobrazeniHry", "Novou hru začnete tlačítkem Start\n") +
                     volby()};
    } else if (jinyStav) {
      konec_ = TKonecHry::Rozehrana;
      naPoli_ = uvod();
    }
    break;
  case TStavHry::Vyhra:
    konec_ = TKonecHry::Vyhra;
    naPoli_ = {QCoreApplication::translate("TZobrazeniHry", "Vítězství!"),
               QCoreApplication::translate(
                   "TZobrazeniHry", "Novou hru začnete tlačítkem Start\n") +
                   volby()};
    break;
  }

  TReakce reakce;
  // A game a level file cut short ended with the score its player had played
  // for. A practice grid whose pictures could not be shown was never played.
  reakce.dohrano = bylo(TDruhUdalosti::Vyhra) ||
                   (bylo(TDruhUdalosti::GameOver) &&
                    (bylo(TDruhUdalosti::MicekZtracen) || !partie.zkouska()));
  if (bylo(TDruhUdalosti::Vyhra) && !partie.zkouska())
    reakce.gratulace =
        QCoreApplication::translate(
            "TZobrazeniHry",
            "Gratulujeme! Dohráli jste všechny levely se skóre %1.")
            .arg(partie.skore());
  stav_ = stav;
  druhy_ = 0;
  return reakce;
}

// While a record is watched the field names the viewer's keys, not the
// game's; on the way to a level's end or the record's, how far it has got;
// at its end, how the record ended.
TZpravaNaPoli
TZobrazeniHry::naPoliPrehravani(const TPrehravac &prehravac) const {
  if (prehravac.pretaci())
    return {
        QCoreApplication::translate("TZobrazeniHry", "Přetáčení… %1 %")
            .arg(prehravac.krok() * 100 / std::max(prehravac.kroku(), 1L)),
        QCoreApplication::translate("TZobrazeniHry", "Zastavíte klávesou P")};
  switch (prehravac.stav()) {
  case TPrehravani::Stoji:
    return {
        QCoreApplication::translate("TZobrazeniHry", "Pauza"),
        QCoreApplication::translate("TZobrazeniHry", "Pokračujte klávesou P")};
  case TPrehravani::Dohrano:
    return {konec_ != TKonecHry::Rozehrana
                ? naPoli_.nadpis
                : QCoreApplication::translate("TZobrazeniHry", "Konec záznamu"),
            QCoreApplication::translate("TZobrazeniHry",
                                        "Přehrávání ukončíte klávesou Esc")};
  default:
    return {};
  }
}
