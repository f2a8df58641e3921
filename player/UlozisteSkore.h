// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/NejlepsiSkore.h"
#include "storage/PrvniChyba.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

// The best-scores file as one run of the game shares it with other copies
// running at the same time. Every look reads the file as it is now. Every save
// takes a lock beside the file, reads it again, ranks this run's games in and
// replaces it whole, so no copy writes back a stale table over another's
// games. A game that could not be saved stays in this run's table and goes
// into its next save.
class TUlozisteSkore {
public:
  // A save waits this long for another copy to finish its own.
  static constexpr std::chrono::milliseconds CekaniNaZamek{3000};

  // An empty path keeps this run's games in memory only.
  explicit TUlozisteSkore(QString cesta,
                          std::chrono::milliseconds cekani = CekaniNaZamek);

  // The file's table now, with this run's unsaved games ranked in and the
  // name entered last in this run, if any.
  TNejlepsiSkore Tabulka();

  struct TPridano {
    TNejlepsiSkore tabulka;   // as saved, or as it would have been
    std::optional<int> misto; // the game's place, if it made the table
    TVysledek<void> ulozeno;
  };
  // Enters the game, its name as the name entered last, and saves.
  TPridano Pridej(const TZaznamSkore &zaznam);

  // What the player should hear since last asked: files moved aside, and the
  // first failed save of the run (later ones would only repeat it).
  QStringList Hlaseni();

private:
  TNejlepsiSkore nacti();
  TVysledek<void> uloz(TNejlepsiSkore &tabulka, std::optional<int> &misto);

  QString cesta_;
  std::chrono::milliseconds cekani_;
  std::vector<TZaznamSkore> neulozene_; // oldest first
  QString posledniJmeno_;
  // False once a file that cannot be used could not be moved aside either
  // (saving would destroy it), or when there is no file to keep: this run
  // saves no more.
  bool ukladat_;
  TPrvniChyba chyba_;
  QStringList hlaseni_;
};
