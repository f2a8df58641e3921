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
class QLabel;
class QPushButton;
class TBlock;
class TObraz;
class TPlocha;
class TPlochaWidget;

// The level editor: bricks chosen in the palette are painted onto the 16 × 17
// grid with the mouse, pressing or dragging, and the grid is saved as a new
// level or over the level it was opened from, or tried in the game. Created
// once and only hidden when closed, so the grid waits for the next opening.
class Tfrmeditor : public QDialog {
public:
  // Client area: the grid with the palette below it.
  static constexpr int SirkaKlienta = 802;
  static constexpr int VyskaKlienta = 576;

  explicit Tfrmeditor(QWidget *rodic);
  ~Tfrmeditor() override;

  void Im1Click();
  void Im2Click();
  void Im3Click();
  void Im4Click();
  void Im5Click();
  void BunkaMouseDown(TBlock &bunka, Qt::MouseButton tlacitko);
  void BunkaTah(TBlock &bunka, Qt::MouseButtons drzena);
  void VymazBunku(int sloupec, int radek);
  void btnUlozClick();
  void OtevritClick();
  void UlozitClick();
  void NovaClick();
  void ZkusitClick();

  // The grid's codes, column-major like a level file's records.
  TMapa Mapa() const;
  // The level the grid was opened from or last saved over.
  std::optional<int> OtevrenyLevel() const { return otevreny_; }
  // The grid differs from what was last opened, saved or emptied.
  bool NeulozeneZmeny() const { return Mapa() != ulozena_; }
  // Before the grid is replaced or the program ends: unsaved changes are
  // saved, as "Uložit" saves them, or given up, as the player answers. True
  // when nothing unsaved is left to lose.
  bool SmiOpustitMrizku();
  // What "Zkusit" hands the grid to, once the editor has closed, to play it.
  void PriZkouseni(std::function<void(const TMapa &mapa)> zkus);

  // Column and row count from 1.
  TBlock &Bunka(int sloupec, int radek) const;
  // The grid and the palette pictures lie on it and take presses through it.
  const TPlocha &plocha() const;

  TPlochaWidget *Pole;
  std::unique_ptr<TObraz> Im1;
  QLabel *Label2;
  std::unique_ptr<TObraz> Im2;
  QLabel *Label3;
  std::unique_ptr<TObraz> ImVybr;
  std::unique_ptr<TObraz> Im3;
  QLabel *Label1;
  std::unique_ptr<TObraz> Im4;
  QLabel *Label4;
  std::unique_ptr<TObraz> Im5;
  QPushButton *btnUloz;
  QAction *Otevrit1;
  QAction *Ulozit1;
  QAction *Nova1;
  QAction *Zkusit1;
  QPushButton *btnOtevrit;
  QPushButton *btnUlozit;
  QPushButton *btnNova;
  QPushButton *btnZkusit;

  // Held column-major, in the order of a level file's records.
  std::array<std::unique_ptr<TBlock>, Cihlobij::PocetBunek> Bunky;
  std::uint8_t VybranyTyp = 0; // 0 until a brick is chosen

private:
  void FormCreate();
  std::unique_ptr<TObraz> paleta(int left, int top, int kod,
                                 void (Tfrmeditor::*klik)());
  QLabel *popisek(const QString &text, int left, int top, int width);
  void nastavPismoPopisku();
  void vytvorPrikazy();
  QAction *prikaz(const QString &text, const QString &popis,
                  const char *zkratka, void (Tfrmeditor::*provest)());
  void vyber(const TObraz &obraz, int kod);
  const TObraz &obrazPalety(int kod) const;
  void nastavMapu(const TMapa &kody, std::optional<int> level);

  TMapa ulozena_{};
  std::optional<int> otevreny_;
  std::function<void(const TMapa &mapa)> zkus_;
};
