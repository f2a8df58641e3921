// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/NejlepsiSkore.h"
#include "player/PrehraniZaznamu.h"
#include "player/Zaznam.h"
#include "storage/Chyba.h"
#include "storage/IdentitaSouboru.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// A record read from a file, or why there is none.
struct TNactenyZaznam {
  TVysledek<TZaznam> zaznam; // a failure's text is the reason alone
  // The file's as it was read; nothing when it changed meanwhile, or so
  // lately that it could change again unseen (CasZmenNs).
  std::optional<TIdentitaSouboru> identita{};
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

  // The newest game in progress left by a copy that is no longer running,
  // claimed for this run to offer (the others wait for the next start): its
  // path, or empty when there is none. While claimed, no copy writes over it,
  // this run's own game included, which goes by another name.
  QString NajdiNabizenou();
  // The claimed game, when it does not replay to a game going on (`proc`
  // says why): it is never offered nor written over, but kept aside as
  // "NAME.poskozeny-DATE", which no cleaning removes. Says so, or that it
  // could not be moved.
  QString
  UschovejNabizenou(const QString &proc,
                    const QDateTime &ted = QDateTime::currentDateTime());
  // The claimed game, taken up: it goes on as this run's, under its name.
  void PrevezmiNabizenou();
  // The claimed game, declined once kept among the finished ones.
  void SmazNabizenou();
  // This run's game in progress, replacing the one it kept before. A
  // failure's text here and below is the reason alone.
  TVysledek<void> UlozRozehranou(const TZaznam &zaznam);
  void SmazRozehranou();

  // A finished game under a new name, or again under its own (once its
  // player's name is known): its file name in the folder.
  TVysledek<QString> UlozDohranou(const TZaznam &zaznam,
                                  const QString &soubor = {});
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
  // The same of one opened already (OtevriBeznySoubor).
  static TNactenyZaznam Nacti(QFile &soubor);

  // Temporary files of this folder's records that a copy killed in the middle
  // of a write left behind (ZapisSouboru::UklidOpustene).
  void UklidOpustene() const;

private:
  // A name a running copy holds, with the lock that holds it.
  struct TZabrane {
    QString jmeno;
    std::unique_ptr<QLockFile> zamek;
  };

  TVysledek<void> zaberRozehranou();
  std::unique_ptr<QLockFile> zamkni(const QString &jmeno) const;

  QString slozka_;
  // This run's game in progress, once its name is chosen.
  TZabrane rozehrana_;
  // A game left by another run, while it is offered.
  TZabrane nabizena_;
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
