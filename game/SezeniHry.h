// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Hra.h"
#include "game/PosluchacHry.h"
#include "game/Prehravac.h"
#include "game/UkladaniZaznamu.h"

#include <QString>

#include <memory>

// The games of one window's run: the game played, and a record watched in its
// place, each with a driver of its own; the records of the games played,
// kept on disk as they go. The window's commands come here and go to the
// one shown; what either driver makes happen is told to the window.
class TSezeniHry {
public:
  // Nullptr, with the reason, when the paddle or ball picture cannot be used.
  static std::unique_ptr<TSezeniHry>
  Vytvor(TPosluchacHry &okno, TUlozisteZaznamu zaznamy, QString &chyba);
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
  bool Prehraj(TZaznam zaznam, QString &chyba);
  void UkonciPrehravani();
  void setRychlost(TRychlost rychlost);
  // The program ends: a game going on is kept to be resumed; the reason when
  // it could not be.
  QString Skonci();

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

  TSezeniHry(TPosluchacHry &okno, TUlozisteZaznamu zaznamy,
             const TObrazkyHry &obrazky);

  TPosluchacHry &okno_;
  THrana hrana_{*this};
  THra hra_;
  TPrehravac prehravac_;
  TUkladaniZaznamu ukladani_;
};
