// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/NejlepsiSkore.h"
#include "player/PrehraniZaznamu.h"
#include "player/Zaznam.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// A record read from a file, or why there is none.
struct TNactenyZaznam {
  std::optional<TZaznam> zaznam;
  QString chyba; // one line
};

// The game in progress a copy of the program left when it ended, offered to
// go on with.
struct TRozehranaHra {
  std::optional<TZaznam> zaznam; // none when there is none to go on with
  TOvereniZaznamu overeni;       // what it replays to
  QString hlaseni; // a record that could not be used, and where it was kept
};

// The records kept in the player's data folder, `zaznamy/`: the games in
// progress, and finished games, each in a file of its own named by when it
// began. Kept are the records the best scores point to and the last
// PoslednichHer finished games; older ones are removed. Every file is
// written whole, never through a link.
// Each copy of the program running keeps its game in progress under a name of
// its own, "rozehrana.zaznam" or, while another copy holds that,
// "rozehrana-N.zaznam": the name is the copy's for its whole run by a lock
// beside the file (NAME.lock), which a copy that dies leaves to the next.
// So two copies playing at once each keep their game, and neither replaces
// a game left by a copy that has ended, which waits to be offered.
class TUlozisteZaznamu {
public:
  static constexpr int PoslednichHer = 20;
  static constexpr const char *Rozehrana = "rozehrana.zaznam";
  // Games in progress kept at once, of copies running or left to go on with.
  static constexpr int NejvicRozehranych = 100;

  // The folder in the player's data folder; empty when that is unknown.
  static QString VychoziSlozka();
  // An empty folder keeps nothing.
  explicit TUlozisteZaznamu(QString slozka);
  ~TUlozisteZaznamu();
  TUlozisteZaznamu(TUlozisteZaznamu &&) noexcept;
  TUlozisteZaznamu &operator=(TUlozisteZaznamu &&) noexcept;

  const QString &slozka() const { return slozka_; }
  QString cesta(const QString &soubor) const;

  // Before this run's first game in progress is written: the newest game in
  // progress left by a copy that is no longer running, the others left for
  // the next start. It becomes this run's: kept on under its name if taken
  // up, or taken away by OdlozRozehranou. One that does not replay to a game
  // going on is never offered nor written over: it is kept aside as
  // "NAME.poskozeny-DATE" (no cleaning removes it) and `hlaseni` says so.
  TRozehranaHra
  VezmiRozehranou(const QDateTime &ted = QDateTime::currentDateTime());
  // This run's game in progress, replacing the one it kept before; the reason
  // when it could not be written.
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
  // Records are the player's own files: a symbolic link by the record's name,
  // which could lead out of the folder to anything, is not followed.
  static TNactenyZaznam Nacti(const QString &cesta);

  // Temporary files of this folder's records that a copy killed in the middle
  // of a write left behind (ZapisSouboru::UklidOpustene).
  void UklidOpustene() const;

private:
  QString zaberRozehranou();
  bool zamkni(const QString &jmeno);
  QString odloz(const QString &proc, const QDateTime &ted);

  QString slozka_;
  // This run's game in progress: its file's name, once chosen, and the lock
  // that keeps the name this run's.
  QString rozehrana_;
  std::unique_ptr<QLockFile> zamek_;
};

// Whether the table's entry is proven by its record: it replays by the rules
// to a finished game with the entry's score and level.
bool Overeno(const TZaznamSkore &zaznam, const TUlozisteZaznamu &zaznamy);
