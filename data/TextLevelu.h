// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"

#include <QByteArrayView>
#include <QString>

enum class TChybaMrizky {
  Zadna,
  SpatnyZnak,       // a character other than '.' and '1' to '5'
  SpatnaDelkaRadku, // a grid row not exactly 16 characters long
  MaloRadku,        // the text ends before the 17th grid row
  MocRadku,         // a line after the 17th grid row
};

struct TNactenaMrizka {
  TChybaMrizky chyba = TChybaMrizky::Zadna;
  TMapa kody{};
  // Where the error is, both from 1: for a row of the wrong length the column
  // where it ends too soon or goes on too long.
  int radek = 0;
  int sloupec = 0;
  QString popis; // "name:line:column: what is wrong"; empty on success
};

// The readable text form of a level, as kept in data/levels: '#' comment lines
// at the top, then the 17 rows of the field from the top down, 16 characters
// each, '.' for an empty cell and the digit of any other code. Lines end in
// LF or CRLF.
namespace TextLevelu {

TNactenaMrizka Cti(QByteArrayView text, const QString &jmeno);

} // namespace TextLevelu
