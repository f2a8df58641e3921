#pragma once

#include "game/Cihla.h"
#include "game/Cihlobij.h"
#include "game/Kulicka.h"
#include "game/Obraz.h"
#include "game/Plosina.h"

#include <QString>

#include <array>
#include <memory>

class TOknoHry;

// The game: level, score, lives, the bricks of the current level and whether
// the ball is in play. It loads levels, starts, advances and ends games, and
// pauses and resumes play.
class THra {
public:
  // Nullptr, with the reason, when the paddle or ball picture cannot be loaded.
  static std::unique_ptr<THra> Vytvor(TOknoHry &okno, QString &chyba);
  ~THra();
  THra(const THra &) = delete;
  THra &operator=(const THra &) = delete;

  void NactiLevel();
  void UvolniCihly();
  void NovaHra();
  void DalsiLevel();
  void ZtrataZivota();
  void KonecHry();
  void Rozjed();
  void Pozastav();
  // The menu's pause: halts a running ball or sets a halted one going, leaving
  // the buttons alone. Before the first game and after the game is over there
  // is nothing to pause or resume.
  void PrepniPauzu();

  Tcihla &Cihla(int sloupec, int radek) {
    return *Cihly[Cihlobij::IndexBunky(sloupec, radek)];
  }
  TOknoHry &Okno() { return okno_; }

  std::unique_ptr<TObraz> Pozadi;
  int Level = 0;
  int ZbyvaCihel = 0; // breakable bricks left; indestructible ones never leave
  int Skore = 0;
  std::unique_ptr<TPlosina> Plosina;
  std::unique_ptr<TKulicka> Kulicka;
  int Zivoty = Cihlobij::ZivotyNaZacatku;
  std::array<std::unique_ptr<Tcihla>, Cihlobij::PocetBunek>
      Cihly; // column-major
  bool Bezi = false;
  QString SouborLevelu;
  bool LevelNacten = false; // the bricks are a level read whole, not a stand-in
  bool Konec = false;       // "Game Over" is shown

private:
  THra(TOknoHry &okno, const QImage &plosina, const QImage &kulicka);
  void VytvorPozadi();
  void NaStartovniPozice();
  void VypniCasovac();
  void UkonciPoChybe(const QString &text, bool zprava);

  TOknoHry &okno_;
};
