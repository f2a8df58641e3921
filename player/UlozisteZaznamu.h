// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/NejlepsiSkore.h"
#include "player/PrehraniZaznamu.h"
#include "player/Zaznam.h"
#include "storage/IdentitaSouboru.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A record read from a file, or why there is none.
struct TNactenyZaznam {
  std::optional<TZaznam> zaznam;
  QString chyba; // one line
  // The file's as it was read; nothing when it changed meanwhile, or so
  // lately that it could change again unseen (CasZmenNs).
  std::optional<TIdentitaSouboru> identita{};
};

// The records kept in the player's data folder, `zaznamy/`: the game in
// progress, and finished games, each in a file of its own named by when it
// began. Kept are the records the best scores point to and the last
// PoslednichHer finished games; older ones are removed. Every file is
// written whole, never through a link.
class TUlozisteZaznamu {
public:
  static constexpr int PoslednichHer = 20;
  static constexpr const char *Rozehrana = "rozehrana.zaznam";

  // The folder in the player's data folder; empty when that is unknown.
  static QString VychoziSlozka();
  // An empty folder keeps nothing.
  explicit TUlozisteZaznamu(QString slozka);

  const QString &slozka() const { return slozka_; }
  QString cesta(const QString &soubor) const;

  // The game in progress, replacing the one kept before; the reason when it
  // could not be written.
  QString UlozRozehranou(const TZaznam &zaznam);
  void SmazRozehranou();

  struct TUlozeno {
    QString soubor; // its file name in the folder
    QString chyba;  // empty when written
  };
  // A finished game under a new name, or again under its own (once its
  // player's name is known).
  TUlozeno UlozDohranou(const TZaznam &zaznam, const QString &soubor = {});
  // Removes the finished records but the newest PoslednichHer and those the
  // table points to.
  void Procisti(const std::vector<TZaznamSkore> &tabulka);

  // The record files in the folder, newest first (the game in progress
  // among them).
  QStringList Soubory() const;

  // Only a regular file is read, and no more of it than a record can be.
  static TNactenyZaznam Nacti(const QString &cesta);
  // The same of one opened already (OtevriBeznySoubor).
  static TNactenyZaznam Nacti(QFile &soubor);

private:
  QString slozka_;
};

// Whether the table's entry is proven by its record: it replays by the rules
// to a finished game with the entry's score and level.
bool Overeno(const TZaznamSkore &zaznam, const TUlozisteZaznamu &zaznamy);
// The same of a record already replayed.
bool Dokazuje(const TOvereniZaznamu &overeni, const TZaznamSkore &zaznam);
// The path of the entry's record, if it names one in the folder: a name with
// a folder in it would lead out of it.
QString CestaZaznamu(const TZaznamSkore &zaznam,
                     const TUlozisteZaznamu &zaznamy);
