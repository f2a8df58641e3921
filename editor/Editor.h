// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Cihlobij.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class TBlock;
class TObraz;
class TPlocha;
class TPlochaWidget;

// The level editor: bricks chosen in the palette are painted onto the 16 × 17
// grid with the mouse, and the grid is saved as a new level. Created once and
// only hidden when closed, so the grid waits for the next opening.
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
  void VymazBunku(int sloupec, int radek);
  void btnUlozClick();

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

  // Held column-major, in the order of a level file's records.
  std::array<std::unique_ptr<TBlock>, Cihlobij::PocetBunek> Bunky;
  std::uint8_t VybranyTyp = 0; // 0 until a brick is chosen

private:
  void FormCreate();
  std::unique_ptr<TObraz> paleta(int left, int top, int kod,
                                 void (Tfrmeditor::*klik)());
  QLabel *popisek(const QString &text, int left, int top, int width);
  void nastavPismoPopisku();
  void vyber(const TObraz &obraz, int kod);
};
