// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/LevelSoubor.h"

#include <QString>

#include <vector>

// Where a level was saved.
struct TUlozenyLevel {
  int cislo = 0;  // the number it was saved under
  QString slozka; // the folder it went to: the shipped one or the player's
  QString cesta;  // that level's file
};

// Where levels are kept, by number: the shipped folder and the player's own,
// which wins for a number it holds anything by. Every read and write of a
// level by number goes through here. A level without a brick to break could
// never be cleared, so it is never saved.
class TUlozisteLevelu {
public:
  // The shipped levels in the data folder's maps/, the player's in their data
  // folder's maps/; that folder may be unknown, and then its reason is what
  // a save there says.
  TUlozisteLevelu(QString slozkaDat, TVysledek<QString> slozkaHrace);

  // The folder the shipped levels and the pictures lie in.
  const QString &slozkaDat() const { return slozkaDat_; }
  QString SlozkaDodanych() const;
  // The player's levels; empty when their folder cannot be determined.
  QString SlozkaHrace() const;
  // Level N's file in the player's folder, whether there is one or not.
  QString SouborHrace(int cislo) const;
  // The file level N is played from.
  QString Soubor(int cislo) const;

  // Whether anything at all goes by the level's name in either folder, even
  // a broken link: a number is free only where nothing does.
  bool Existuje(int cislo) const;
  // Whether level N is played from the player's own folder.
  bool JeHrace(int cislo) const;
  // The first number from `od` that nothing goes by in either folder.
  int PrvniVolneCislo(int od = 1) const;
  // Every level there is, ascending: 1 up to where a game runs out of levels
  // (the first number free in both folders), then any numbered past that gap
  // in either folder, which a game can only be begun at.
  std::vector<int> Cisla() const;

  TVysledek<TMapa> Cti(int cislo) const;

  // Why a level may not be saved at all (TDruhChyby::Nevhodny), if so.
  static TVysledek<void> Odmitnuti(const TMapa &kody);
  // Under the first free number, never replacing anything: into the shipped
  // folder of a copy the player keeps themselves (a build tree, a portable
  // copy; Cesty::KopieHrace), otherwise, installed for the whole system,
  // into their own folder, made when first needed.
  // A failure's text names the file.
  TVysledek<TUlozenyLevel> UlozNovy(const TMapa &kody) const;
  // Temporary files of level saves that a copy killed in the middle of one
  // left behind, in the player's folder and, where new levels go there, the
  // shipped one (ZapisSouboru::UklidOpustene).
  void UklidOpustene() const;
  // Over level N in the player's own folder, which then plays it in place of
  // a shipped level of the number. The entry there is replaced whatever it has
  // become (a link there is replaced, never followed); what is no file is
  // refused.
  TVysledek<TUlozenyLevel> Prepis(int cislo, const TMapa &kody) const;

private:
  // Where a new level goes, or why nowhere.
  TVysledek<QString> cilovaSlozka() const;

  QString slozkaDat_;
  TVysledek<QString> hrace_; // the player's levels' folder, or why unknown
};
