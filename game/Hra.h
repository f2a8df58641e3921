// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Cihla.h"
#include "game/Kulicka.h"
#include "game/Obraz.h"
#include "game/OknoHry.h"
#include "game/Plosina.h"
#include "rules/Cihlobij.h"
#include "rules/StavHry.h"
#include "rules/Tempo.h"
#include "storage/LevelSoubor.h"

#include <QString>

#include <array>
#include <memory>

// The game: level, score, lives, the bricks of the current level and whether
// the ball is in play. It loads levels, starts, advances and ends games, and
// pauses and resumes play.
class THra {
public:
  // Nullptr, with the reason, when the paddle or ball picture cannot be loaded.
  static std::unique_ptr<THra> Vytvor(TOknoHry &okno, QString &chyba);
  THra(const THra &) = delete;
  THra &operator=(const THra &) = delete;

  void NactiLevel();
  void UvolniCihly();
  // A new game from the given level on (3 spare balls, score 0), going on to
  // the levels after it.
  void NovaHra(int odLevelu = 1);
  // A practice game of one grid held in memory instead of a level file, with
  // the lives of a new game; clearing the grid ends it as a win.
  void ZkusMapu(const TMapa &mapa);
  void DalsiLevel();
  void ZtrataZivota();
  // "Game Over": the last ball is lost, or a level could not be loaded.
  void KonecHry();
  // The player leaves the game before its end: neither lost nor won.
  void Prerus();
  void Rozjed();
  void Pozastav();
  // The menu's pause: halts a running ball or sets a halted one going, leaving
  // the buttons alone. Before the first game and after the game is over there
  // is nothing to pause or resume.
  void PrepniPauzu();

  // A tick of the ball's timer: the steps Tempo says are due, one Krok each,
  // each after the held arrows have moved the paddle, until the ball stops.
  // The steps taken.
  int Tik();

  // Milliseconds between ball steps: the chosen speed.
  void setIntervalKroku(int ms);
  int IntervalKroku() const;

  Tcihla &Cihla(int sloupec, int radek) {
    return *Cihly[Cihlobij::IndexBunky(sloupec, radek)];
  }
  TOknoHry &Okno() { return okno_; }

  TStavHry Stav() const { return stav_; }
  bool JeZkouska() const { return zkouska_; }
  // Only a whole game from level 1 may enter the best scores.
  bool DoTabulky() const { return !zkouska_ && prvniLevel_ == 1; }
  // The ball is in play; the paddle follows the pointer only then.
  bool Bezi() const { return stav_ == TStavHry::Bezi; }
  // A level read whole is on the field and the game goes on: only then may
  // the ball take a step.
  bool LevelVeHre() const {
    return stav_ != TStavHry::ZadnaHra && stav_ != TStavHry::Konec &&
           stav_ != TStavHry::Vyhra;
  }

  std::unique_ptr<TObraz> Pozadi;
  int Level = 0;
  int ZbyvaCihel = 0; // breakable bricks left; indestructible ones never leave
  int Skore = 0;
  std::unique_ptr<TPlosina> Plosina;
  std::unique_ptr<TKulicka> Kulicka;
  int Zivoty = Cihlobij::ZivotyNaZacatku;
  std::array<std::unique_ptr<Tcihla>, Cihlobij::PocetBunek>
      Cihly; // column-major
  QString SouborLevelu;
  TTempo Tempo;

private:
  THra(TOknoHry &okno, const QImage &plosina, const QImage &kulicka);
  void VytvorPozadi();
  void RidiPlosinu(TObraz &obraz);
  void PostavCihly(const TMapa &kody);
  void ZacniHru(int level, bool zkouska);
  void CekejNaStart();
  bool NactiDalsiHratelny();
  void Vyhra();
  void Skonci(TStavHry stav, TKonecHry konec);
  void NaStartovniPozice();
  void Zastav(TStavHry stav);
  void PustMicek();
  void UkonciPoChybe(const QString &text, bool zprava);

  TOknoHry &okno_;
  TStavHry stav_ = TStavHry::ZadnaHra;
  bool zkouska_ = false;
  int prvniLevel_ = 0;
};
