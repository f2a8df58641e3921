// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/PosluchacHry.h"
#include "game/ZobrazeniHry.h"
#include "rules/StavOvladani.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class THra;

// The window's value labels.
enum class THodnota { Level, Skore, Zivoty };
using TTlacitko = TTlacitkoHry;

// A stand-in for the main window: after each change it takes from the game
// what the window would show, as the window does, and records it.
class TOknoNaZkousku : public TPosluchacHry {
public:
  void udalosti(const TUdalosti &u) override;
  void zmena() override;
  void zprava(const QString &text) override;
  void chyba(const QString &text) override;

  QString hodnota(THodnota h) const;
  bool povoleno(TTlacitko t) const;

  const THra *hra = nullptr; // the game it shows; set once created
  std::vector<TUdalost> vsechnyUdalosti;
  int zmen = 0;
  std::map<THodnota, QString> hodnoty;
  bool gameOver = false;
  bool vyhra = false;
  int dohranych = 0; // games played to their end
  TStavOvladani ovladani = StavOvladani(TStavHry::ZadnaHra, false);
  std::optional<TTlacitko> fokus = TTlacitko::Start;
  TZpravaNaPoli naPoli;
  bool micekBezi = false;
  bool micekAPlosina = false; // hidden until the first level is laid out
  QStringList zpravy;
  QStringList chyby;
  // Called while a box is open, to look at the game as the box sees it.
  std::function<void()> priBoxu;

private:
  TZobrazeniHry zobrazeni_;
};
