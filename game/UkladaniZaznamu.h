// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PrehranyZaznam.h"
#include "player/UlozisteZaznamu.h"
#include "rules/StavHry.h"
#include "storage/PrvniChyba.h"

#include <QString>

class THra;

// Keeps the record of the game played on disk as the game goes: the game in
// progress whenever its ball halts (a level laid out, a ball lost, a pause)
// and when the program ends; the game finished, once, under a name of its
// own. Failures come back as a text to tell the player, the first one only.
class TUkladaniZaznamu {
public:
  explicit TUkladaniZaznamu(TUlozisteZaznamu uloziste)
      : uloziste_(std::move(uloziste)) {}

  // After every change of the game: cheap while nothing needs writing.
  QString PoZmene(const THra &hra);
  // A game still going on is about to be replaced by a new one: it is kept as
  // left.
  QString PredNovouHrou(const THra &hra);
  // The game going on from an earlier run that was offered
  // (TUlozisteZaznamu::NajdiNabizenou), not taken up: kept as left, among the
  // finished ones.
  QString OdlozNabizenou(TZaznam zaznam);
  // The same, taken up: the game goes on from it under its name. One that
  // cannot is kept as left, and the reason comes back.
  QString Pokracuj(THra &hra, TPrehranyZaznam &prehrany);
  // The program ends: a game going on is kept to be resumed.
  QString NaKonci(const THra &hra);
  // The finished game's record again, now with its player's name; the file
  // name to keep in the table, empty when there is none.
  QString SeJmenem(const THra &hra);

  TUlozisteZaznamu &uloziste() { return uloziste_; }

private:
  // What to tell of a failed write: the first failure only.
  template <typename T> QString ohlas(const TVysledek<T> &ulozeno);
  QString ulozRozehranou(const THra &hra);
  TVysledek<QString> ulozOpustenou(TZaznam zaznam);

  TUlozisteZaznamu uloziste_;
  long poradi_ = 0; // the game last seen
  TStavHry stav_ = TStavHry::ZadnaHra;
  QString soubor_; // its finished record's file, once written
  TPrvniChyba chyba_;
};
