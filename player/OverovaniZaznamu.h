// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "player/PrehranyZaznam.h"
#include "player/UlozisteZaznamu.h"
#include "storage/IdentitaSouboru.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

// What is known of one record's file: whether it could be read, what its
// header says, and once it is replayed, how it verifies.
struct TZnamyZaznam {
  QString chyba; // why it could not be read; empty once read
  THlavickaZaznamu hlavicka;
  std::uint32_t kroku = 0;
  std::optional<TOvereniZaznamu> overeni; // once replayed

  // Nothing more is to be found out.
  bool hotovo() const { return !chyba.isEmpty() || overeni.has_value(); }
};

// A record file read and played to its last step, for a game to go on from.
struct TDohranySoubor {
  QString chyba;                             // why it could not be read
  std::unique_ptr<TPrehranyZaznam> prehrany; // once read

  // Why no game can go on from it: unread, not replaying by the rules, or
  // over already. Empty when one can, or when its play was cut short.
  QString procNelzePokracovat() const;
};

// Reads and replays records off the window's thread: a record of a hundred
// million steps takes seconds. What it finds out of each file is kept by the
// file's identity, so that the tables showing it open at once and a file is
// replayed once while it stays as it is. Answers come back on this object's
// thread, to whoever asked, if still there.
class TOverovaniZaznamu : public QObject {
public:
  TOverovaniZaznamu();
  // Stops the replays going on and waits for them.
  ~TOverovaniZaznamu() override;

  using THotovo = std::function<void(const TZnamyZaznam &)>;
  // What is known of the record at `cesta` as its file now is; nothing while
  // not even its header is. The rest is found out off this thread, and
  // `hotovo` is called on `prijemce` each time more is known: once read, then
  // once verified (or once found unreadable).
  std::optional<TZnamyZaznam> Zjisti(const QString &cesta, QObject *prijemce,
                                     THotovo hotovo);

  using TDohrano = std::function<void(std::shared_ptr<TDohranySoubor>)>;
  // Reads the record at `cesta` and plays it to its last step, off this
  // thread; nothing of it is kept here. The file is opened at once: what is
  // read is the file there now, whatever takes its name later. A stop
  // requested through the source returned cuts the play short.
  std::stop_source Dohraj(const QString &cesta, QObject *prijemce,
                          TDohrano hotovo);

private:
  struct TCekajici {
    QPointer<QObject> prijemce;
    THotovo hotovo;
  };
  struct TSoubor {
    std::optional<TIdentitaSouboru> identita; // of the file `znamy` tells of
    std::optional<TZnamyZaznam> znamy;
    long prace = 0; // the work whose answers are awaited; 0 when none
    std::stop_source zruseni;
    std::vector<TCekajici> cekajici;
  };

  void spust(std::stop_token zruseni,
             std::function<void(std::stop_token)> ukol);
  void predej(const QString &cesta, long prace,
              const std::optional<TIdentitaSouboru> &identita,
              const TZnamyZaznam &znamy);
  void prijmi(const QString &cesta, long prace,
              const std::optional<TIdentitaSouboru> &identita,
              const TZnamyZaznam &znamy);

  std::map<QString, TSoubor> soubory_;
  long posledniPrace_ = 0;
  std::stop_source konec_;
  QThreadPool vlakna_;
};
