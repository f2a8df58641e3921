// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Pripravky.h"

#include "editor/Blok.h"
#include "editor/Editor.h"
#include "game/Cesty.h"
#include "game/Plocha.h"
#include "widgets/Zpravy.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <vector>

// An editor whose data folder is a fresh temporary one with an empty maps
// folder, with a player's folder of its own, and whose message boxes are
// collected instead of shown.
class TEditorProstredi : public ::testing::Test {
protected:
  struct TZprava {
    Zpravy::Druh druh;
    QString text;
  };

  void SetUp() override {
    ASSERT_TRUE(slozka.isValid());
    puvodniKoren_ = Cesty::Koren();
    Cesty::NastavKoren(slozka.path());
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("maps")));
    Zpravy::Zachytavej([this](Zpravy::Druh druh, const QString &text) {
      zpravy.push_back({druh, text});
    });
  }

  void TearDown() override {
    Zpravy::Zachytavej({});
    Cesty::NastavKoren(puvodniKoren_);
  }

  // Presses reach the controls through the field, as from the window.
  void stiskniBunku(int sloupec, int radek,
                    Qt::MouseButton tlacitko = Qt::LeftButton) {
    editor.plocha().stiskMysi(
        QPoint((sloupec - 1) * 50 + 25, (radek - 1) * 25 + 12), tlacitko);
  }

  void klikniNaPaletu(int kod, Qt::MouseButton tlacitko = Qt::LeftButton) {
    editor.plocha().stiskMysi(paleta(kod).obdelnik().center(), tlacitko);
  }

  const TObraz &paleta(int kod) const {
    const std::array<const TObraz *, 5> obrazy = {
        editor.Im1.get(), editor.Im2.get(), editor.Im3.get(), editor.Im4.get(),
        editor.Im5.get()};
    return *obrazy.at(kod - 1);
  }

  void namaluj(int sloupec, int radek, int kod) {
    klikniNaPaletu(kod);
    stiskniBunku(sloupec, radek);
  }

  // Every cell's code, column-major like a level file.
  std::vector<int> kody() const {
    std::vector<int> vysledek;
    for (const auto &bunka : editor.Bunky)
      vysledek.push_back(bunka->Typ);
    return vysledek;
  }

  QString vMapach(const QString &jmeno) const {
    return QDir(slozka.path()).filePath(QStringLiteral("maps/") + jmeno);
  }

  TDomovHrace domov;
  QTemporaryDir slozka;
  Tfrmeditor editor{nullptr};
  std::vector<TZprava> zpravy;

private:
  QString puvodniKoren_;
};
