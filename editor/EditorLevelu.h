// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAction;
class TPoleEditoru;
class TUlozisteLevelu;
struct TBunkaMrizky;

// The level editor: bricks chosen in the palette are painted onto the 16 × 17
// grid with the mouse, pressing or dragging, and the grid is saved as a new
// level or over the level it was opened from, or tried in the game. Created
// once and only hidden when closed, so the grid waits for the next opening.
// Its widgets and commands are found by object name: "pole" (the grid, the
// palette and the chosen brick, which take the presses), "btnUloz",
// "btnOtevrit", "btnUlozit", "btnNova", "btnZkusit", "akceOtevrit",
// "akceUlozit", "akceNova", "akceZkusit" and the labels "popisekJednaRana",
// "popisekCtyriRany", "popisekNeznicitelne", "popisekVybrana".
class TEditorLevelu : public QDialog {
public:
  // Opens and saves the levels of `levely`.
  TEditorLevelu(const TUlozisteLevelu &levely, QWidget *rodic);

  // The grid's codes, column-major like a level file's records.
  const TMapa &Mapa() const { return mapa_; }
  // The level the grid was opened from or last saved over.
  std::optional<int> OtevrenyLevel() const { return otevreny_; }
  // The grid differs from what was last opened, saved or emptied.
  bool NeulozeneZmeny() const { return mapa_ != ulozena_; }
  // Before the grid is replaced or the program ends: unsaved changes are
  // saved, as "Přepsat" saves them, or given up, as the player answers. True
  // when nothing unsaved is left to lose.
  bool SmiOpustitMrizku();
  // What "Zkusit" hands the grid to, once the editor has closed, to play it.
  void PriZkouseni(std::function<void(const TMapa &mapa)> zkus);
  // What F10 and Ctrl+Q do in the open editor, as they do over the game:
  // end the program, whose window asks about an unsaved grid first.
  void PriKonci(std::function<void()> skonci) { skonci_ = std::move(skonci); }

  // The code a left press paints: the palette's first brick until another is
  // chosen.
  int VybranyKod() const { return vybranyKod_; }

private:
  void vytvorPopisky();
  void vytvorPrikazy();
  QAction *prikaz(const char *jmeno, const QString &text, const QString &popis,
                  const char *zkratka, void (TEditorLevelu::*provest)());

  void vyberCihlu(int kod);
  void stiskBunky(TBunkaMrizky bunka, Qt::MouseButton tlacitko);
  void tahPresBunku(TBunkaMrizky bunka, Qt::MouseButtons drzena);
  void nastavMapu(const TMapa &kody, std::optional<int> level);

  void otevri();
  void uloz();
  void ulozNovy();
  void novaMrizka();
  void zkus();

  const TUlozisteLevelu &levely_;
  TMapa mapa_{};
  TPoleEditoru *pole_;
  QAction *akceZkusit_ = nullptr;
  int vybranyKod_ = Cihlobij::KodPrazdna;
  TMapa ulozena_{};
  std::optional<int> otevreny_;
  std::function<void(const TMapa &mapa)> zkus_;
  std::function<void()> skonci_;
};
