// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TPlocha;

// The value labels of the main window that the game writes numbers into.
enum class THodnota { Level, Skore, Zivoty };

// How a game ended, as the window shows it.
enum class TKonecHry { Zadny, GameOver, Vyhra };

// The main window's three play buttons.
enum class TTlacitko { Start, Pauza, Pokracuj };

// Text over the field saying where the game stands and what to press: a
// heading and a hint below it. Empty while the ball runs.
struct TZpravaNaPoli {
  QString nadpis;
  QString rada;

  bool prazdna() const { return nadpis.isEmpty() && rada.isEmpty(); }
};

// All the game object touches of the main window: its field of controls, the
// value labels, "Game Over", the buttons, the text over the field, the pointer
// and modal boxes. The main window implements it; tests stand in for it.
class TOknoHry {
public:
  virtual TPlocha &plocha() = 0;
  virtual void napisHodnotu(THodnota hodnota, int cislo) = 0;
  virtual void ukazKonec(TKonecHry konec) = 0; // "Game Over", a win or none
  // A game was played to its end, lost or won: its score may enter the
  // player's table (see THra::DoTabulky). Not said of a game a level file cut
  // short, nor of one the player left.
  virtual void dohrano() = 0;
  virtual void povolTlacitko(TTlacitko tlacitko, bool povolit) = 0;
  virtual void zamer(TTlacitko tlacitko) = 0;   // keyboard focus
  virtual void zprava(const QString &text) = 0; // modal message box
  virtual void chyba(const QString &text) = 0;  // the shared error box
  // Drawn over the field, never modal.
  virtual void ukazNaPoli(const TZpravaNaPoli &zprava) = 0;
  // The ball runs or has stopped: the pointer is hidden over the field only
  // while it runs.
  virtual void beziMicek(bool bezi) = 0;

protected:
  ~TOknoHry() = default;
};
