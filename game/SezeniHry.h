// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Hra.h"
#include "game/OtazkyHrace.h"
#include "game/PosluchacHry.h"
#include "game/Prehravac.h"
#include "game/SouboryHrace.h"
#include "game/UkladaniZaznamu.h"
#include "rules/PosluchacUdalosti.h"

#include <QObject>
#include <QString>

#include <memory>
#include <stop_token>

// The games of one window's run: the game played, and a record watched in its
// place, each with a driver of its own; the records of the games played,
// kept on disk as they go; the game left going on by the run before, offered
// again; a name for a score good enough for the table. The window's commands
// come here and go to the one shown; what either driver makes happen is told
// to the window, its events to the sound as well, and the player is asked
// through the window.
class TSezeniHry {
public:
  // What it works with, beside the window: the levels, the player's records
  // and best scores, and what hears the events besides the window.
  struct TZavislosti {
    const TUlozisteLevelu &levely;
    TSouboryHrace &soubory;
    TPosluchacUdalosti &zvuk;
  };
  // Pictures from the levels' data folder. Nullptr, with the reason, when
  // the paddle or ball picture cannot be used.
  static std::unique_ptr<TSezeniHry> Vytvor(TPosluchacHry &okno,
                                            TOtazkyHrace &otazky,
                                            TZavislosti zavislosti,
                                            QString &chyba);
  TSezeniHry(const TSezeniHry &) = delete;
  TSezeniHry &operator=(const TSezeniHry &) = delete;

  THra &hra() { return hra_; }
  const THra &hra() const { return hra_; }
  TPrehravac &prehravac() { return prehravac_; }
  const TPrehravac &prehravac() const { return prehravac_; }
  TUkladaniZaznamu &ukladani() { return ukladani_; }

  // A record is watched in place of the game played.
  bool prehrava() const { return prehravac_.prehrava(); }
  // The game shown, and the pictures it is drawn with.
  const TPartie &partie() const;
  const TObrazkyHry &obrazky() const;

  // A new game from the given level: a record watched is left first, and a
  // game still going on is kept as left before the new one replaces it. The
  // reason when the one left could not be kept.
  QString NovaHra(int odLevelu);
  // A practice game of a grid held in memory.
  void ZkusMapu(const TMapa &mapa);
  // Sets the ball or the record going.
  void Rozjed();
  void Pozastav();
  void PrepniPauzu();
  // Watching a record, from its first step; the game played waits.
  TVysledek<void> Prehraj(TZaznam zaznam);
  // The same, read from its file. A file that cannot be read leaves the
  // record watched, if any, going.
  TVysledek<void> PrehrajSoubor(const QString &soubor);
  void UkonciPrehravani();
  void setRychlost(TRychlost rychlost);
  // The program ends: a game going on is kept to be resumed; the reason when
  // it could not be.
  QString Skonci();

  // Before anything else: the game left going on when the program last
  // ended, read and replayed off the window's thread, is offered once known.
  // One not taken up joins the finished games as left; one that does not
  // replay to a game going on is kept aside, and said. A game begun
  // meanwhile calls the offer off.
  void NabidniPokracovani();
  // The game has ended and its end has been seen: a practice game goes back
  // to the editor; a score good enough for the table asks for a name, and the
  // table is shown with it.
  void Dohrano();

private:
  // The game played tells the window, once its record is kept.
  class THrana : public TPosluchacHry {
  public:
    explicit THrana(TSezeniHry &sezeni) : sezeni_(sezeni) {}
    void udalosti(const TUdalosti &udalosti) override;
    void zmena() override;
    void zprava(const QString &text) override;
    void chyba(const QString &text) override;

  private:
    TSezeniHry &sezeni_;
  };
  // The record watched tells the window as it is.
  class TSledovany : public TPosluchacHry {
  public:
    explicit TSledovany(TSezeniHry &sezeni) : sezeni_(sezeni) {}
    void udalosti(const TUdalosti &udalosti) override;
    void zmena() override;
    void zprava(const QString &text) override;
    void chyba(const QString &text) override;

  private:
    TSezeniHry &sezeni_;
  };

  TSezeniHry(TPosluchacHry &okno, TOtazkyHrace &otazky, TZavislosti zavislosti,
             const TObrazkyHry &obrazky);
  void ohlasUdalosti(const TUdalosti &udalosti);
  void nabidni(TDohranySoubor &dohrany);
  void ohlas(const QString &chybaNeboNic);
  void ohlasNejlepsi();

  TPosluchacHry &okno_;
  TPosluchacUdalosti &zvuk_;
  TOtazkyHrace &otazky_;
  THrana hrana_{*this};
  TSledovany sledovany_{*this};
  THra hra_;
  TPrehravac prehravac_;
  TUkladaniZaznamu ukladani_;
  TOverovaniZaznamu &overovani_;
  TUlozisteSkore &nejlepsi_;
  // The game left going on, being read and replayed; answers come to this
  // session only while it lives.
  std::stop_source pokracovani_{std::nostopstate};
  QObject prijemce_;
};
