// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/NejlepsiSkore.h"
#include "storage/Chyba.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct TNacteneSkore {
  TNejlepsiSkore tabulka;
  // Set when the file was there but could not be used, its text saying what
  // became of it.
  std::optional<TChyba> hlaseni;
  // False when a file that could not be used is still in the way: writing
  // the table would replace it unseen.
  bool lzeUlozit = true;
};

// Reading the best-scores file in the player's data folder (TUlozisteSkore
// writes it). A missing file is an empty table. One that cannot be read or
// understood is never overwritten: it is moved aside under a name with the time
// in it, and the table starts empty.
namespace SouborSkore {

TNacteneSkore Nacti(const QString &cesta,
                    const QDateTime &ted = QDateTime::currentDateTime());

} // namespace SouborSkore
