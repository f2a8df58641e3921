// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"
#include "storage/LevelSoubor.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class TBlock;
class TObraz;
class TPlocha;
class TPlochaWidget;

// The level editor: bricks chosen in the palette are painted onto the 16 × 17
// grid with the mouse, pressing or dragging, and the grid is saved as a new
// level or over the level it was opened from, or tried in the game. Created
// once and only hidden when closed, so the grid waits for the next opening.
// Its widgets and commands are found by object name: "pole", "btnUloz",
// "btnOtevrit", "btnUlozit", "btnNova", "btnZkusit", "akceOtevrit",
// "akceUlozit", "akceNova", "akceZkusit" and the labels "popisekJednaRana",
// "popisekCtyriRany", "popisekNeznicitelne", "popisekVybrana".
class Tfrmeditor : public QDialog {
public:
  explicit Tfrmeditor(QWidget *rodic);
  ~Tfrmeditor() override;

  // The grid's codes, column-major like a level file's records.
  TMapa Mapa() const;
  // The level the grid was opened from or last saved over.
  std::optional<int> OtevrenyLevel() const { return otevreny_; }
  // The grid differs from what was last opened, saved or emptied.
  bool NeulozeneZmeny() const { return Mapa() != ulozena_; }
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
  std::uint8_t VybranyKod() const { return vybranyKod_; }
  // Column and row count from 1.
  const TBlock &Bunka(int sloupec, int radek) const;
  // The palette's picture of brick code 1 to 5.
  const TObraz &ObrazPalety(int kod) const;
  // Shows the brick chosen in the palette.
  const TObraz &VybranaCihla() const { return *vybranaCihla_; }
  // The grid and the palette pictures lie on it and take presses through it.
  const TPlocha &plocha() const;

private:
  void vytvorPaletu();
  void vytvorPopisky();
  void vytvorPrikazy();
  QAction *prikaz(const char *jmeno, const QString &text, const QString &popis,
                  const char *zkratka, void (Tfrmeditor::*provest)());
  void vytvorMrizku();
  TBlock &bunka(int sloupec, int radek);

  void vyberCihlu(int kod);
  void stiskBunky(TBlock &bunka, Qt::MouseButton tlacitko);
  void tahPresBunku(TBlock &bunka, Qt::MouseButtons drzena);
  void vymazBunku(TBlock &bunka);
  void nastavMapu(const TMapa &kody, std::optional<int> level);

  void otevri();
  void uloz();
  void ulozNovy();
  void novaMrizka();
  void zkus();

  TPlochaWidget *pole_;
  // Indexed by cell code; the empty cell has no picture in the palette.
  std::array<std::unique_ptr<TObraz>, Cihlobij::KodMax + 1> paleta_;
  std::unique_ptr<TObraz> vybranaCihla_;
  QAction *akceZkusit_ = nullptr;
  // Held column-major, in the order of a level file's records.
  std::array<std::unique_ptr<TBlock>, Cihlobij::PocetBunek> bunky_;
  std::uint8_t vybranyKod_ = Cihlobij::KodPrazdna;
  TMapa ulozena_{};
  std::optional<int> otevreny_;
  std::function<void(const TMapa &mapa)> zkus_;
  std::function<void()> skonci_;
};
