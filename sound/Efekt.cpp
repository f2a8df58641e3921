// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Efekt.h"

#include "rules/Cihlobij.h"

#include <algorithm>
#include <optional>

namespace {

// Reduces the events of one step to the sounds worth playing, and names the file of each sound.
// The constructor translates the events in order, adds an effect the first time it turns up, and
// only then takes out those that an ending drowns. The list is a fixed array with a count, so
// neither adding nor removing allocates.
std::optional<TEfekt> efektUdalosti(const TUdalost &udalost) {
  switch (udalost.druh) {
  case TDruhUdalosti::Stena:
    return TEfekt::Stena;
  case TDruhUdalosti::Plosina:
    return TEfekt::Plosina;
  case TDruhUdalosti::CihlaZasazena:
    return udalost.kod == Cihlobij::KodNeznicitelna ? TEfekt::Neznicitelna
                                                    : TEfekt::CihlaZasazena;
  case TDruhUdalosti::CihlaRozbita:
    return TEfekt::CihlaRozbita;
  case TDruhUdalosti::LevelDohran:
    return TEfekt::LevelDohran;
  case TDruhUdalosti::MicekZtracen:
    return TEfekt::MicekZtracen;
  case TDruhUdalosti::GameOver:
    return TEfekt::GameOver;
  case TDruhUdalosti::Vyhra:
    return TEfekt::Vyhra;
  case TDruhUdalosti::NovyLevel:
    break; // follows a cleared level or a command, both heard already
  }
  return std::nullopt;
}

} // namespace

TEfektyKroku::TEfektyKroku(const TUdalosti &udalosti) {
  for (const TUdalost &udalost : udalosti)
    if (const std::optional<TEfekt> efekt = efektUdalosti(udalost))
      pridej(*efekt);
  const auto ma = [this](TEfekt efekt) {
    return std::find(begin(), end(), efekt) != end();
  };
  // Checked after the whole list is built, so the order of the two events does not matter:
  // MicekZtracen and GameOver leave GameOver alone.
  if (ma(TEfekt::GameOver))
    odeber(TEfekt::MicekZtracen);
  if (ma(TEfekt::Vyhra))
    odeber(TEfekt::LevelDohran);
}

void TEfektyKroku::pridej(TEfekt efekt) {
  if (std::find(begin(), end(), efekt) == end())
    efekty_[static_cast<std::size_t>(pocet_++)] = efekt;
}

void TEfektyKroku::odeber(TEfekt efekt) {
  // std::remove closes the gap and keeps the order of the rest; the distance to its new end is the
  // new count, unchanged when the effect was not there.
  pocet_ = static_cast<int>(
      std::remove(efekty_.begin(), efekty_.begin() + pocet_, efekt) -
      efekty_.begin());
}

const char *SouborEfektu(TEfekt efekt) {
  switch (efekt) {
  case TEfekt::Stena:
    return "sounds/stena.wav";
  case TEfekt::Plosina:
    return "sounds/plosina.wav";
  case TEfekt::CihlaZasazena:
    return "sounds/cihla_zasazena.wav";
  case TEfekt::Neznicitelna:
    return "sounds/neznicitelna.wav";
  case TEfekt::CihlaRozbita:
    return "sounds/cihla_rozbita.wav";
  case TEfekt::MicekZtracen:
    return "sounds/micek_ztracen.wav";
  case TEfekt::LevelDohran:
    return "sounds/level_dohran.wav";
  case TEfekt::GameOver:
    return "sounds/game_over.wav";
  case TEfekt::Vyhra:
    // Leaves by the return below, which gives the function a value on every path.
    break;
  }
  return "sounds/vyhra.wav";
}
