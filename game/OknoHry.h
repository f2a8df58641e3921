#pragma once

#include <QString>

class TPlocha;

// The value labels of the main window that the game writes numbers into.
enum class THodnota { Level, Skore, Zivoty };

// How a game ended, as the window shows it.
enum class TKonecHry { Zadny, GameOver, Vyhra };

// The main window's three play buttons.
enum class TTlacitko { Start, Pauza, Pokracuj };

// All the game object touches of the main window: its field of controls, the
// value labels, "Game Over", the buttons and modal boxes. The main window
// implements it; tests stand in for it.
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

protected:
  ~TOknoHry() = default;
};
