// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Pripravky.h"

#include "editor/Blok.h"
#include "editor/Editor.h"
#include "editor/Plocha.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// An editor whose data folder is a fresh temporary one with an empty maps
// folder, with a player's folder of its own, whose message boxes are
// collected instead of shown and whose questions are answered as set here.
// Public, for tables of cases that set the editor up in their own ways.
class TEditorProstredi : public ::testing::Test {
public:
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
    Zpravy::OdpovidejCislem([this](const QString &, int navrh) {
      navrhy.push_back(navrh);
      return cislo;
    });
    Zpravy::Potvrzuj([this](const QString &otazka) {
      otazky.push_back(otazka);
      return souhlas;
    });
    Zpravy::NakladejSeZmenami([this](const QString &otazka) {
      otazky.push_back(otazka);
      return naZmeny.value_or(souhlas ? Zpravy::Naloz::Zahodit
                                      : Zpravy::Naloz::Zrusit);
    });
  }

  void TearDown() override {
    Zpravy::Zachytavej({});
    Zpravy::OdpovidejCislem({});
    Zpravy::Potvrzuj({});
    Zpravy::NakladejSeZmenami({});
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

  const TObraz &paleta(int kod) const { return editor.ObrazPalety(kod); }

  void namaluj(int sloupec, int radek, int kod) {
    klikniNaPaletu(kod);
    stiskniBunku(sloupec, radek);
  }

  // Every cell's code, column-major like a level file.
  std::vector<int> kody() const {
    const TMapa mapa = editor.Mapa();
    return std::vector<int>(mapa.begin(), mapa.end());
  }

  // The editor's widget or command of that object name; a missing one fails
  // the test.
  template <class T> T &prvek(const char *jmeno) const {
    T *nalezeny = editor.findChild<T *>(QLatin1String(jmeno));
    if (!nalezeny)
      throw std::logic_error(std::string("the editor has no ") + jmeno);
    return *nalezeny;
  }
  QPushButton &tlacitko(const char *jmeno) const {
    return prvek<QPushButton>(jmeno);
  }
  QAction &akce(const char *jmeno) const { return prvek<QAction>(jmeno); }

  QString vMapach(const QString &jmeno) const {
    return QDir(slozka.path()).filePath(QStringLiteral("maps/") + jmeno);
  }

  // Answers "level number" with `cislo`.
  void otevri(std::optional<int> level) {
    cislo = level;
    tlacitko("btnOtevrit").click();
  }

  void zapisLevel(int cislo, const TMapa &mapa) const {
    QFile soubor(vMapach(QStringLiteral("level_%1.map").arg(cislo)));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    const QByteArray data = LevelSoubor::Zapis(mapa);
    ASSERT_EQ(soubor.write(data), data.size());
  }

  void zapisLevelHrace(int cislo, const QByteArray &data) const {
    ASSERT_TRUE(QDir().mkpath(TUlozisteLevelu::SlozkaHrace()));
    QFile soubor(TUlozisteLevelu::SouborHrace(cislo));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    ASSERT_EQ(soubor.write(data), data.size());
  }

  TDomovHrace domov;
  QTemporaryDir slozka;
  Tfrmeditor editor{nullptr};
  std::vector<TZprava> zpravy;
  std::optional<int> cislo; // the answer to a number question
  std::vector<int> navrhy;  // the numbers offered
  bool souhlas = true;      // the answer to a yes-or-no question
  // The answer about unsaved changes; unless set, discard on `souhlas`,
  // otherwise cancel.
  std::optional<Zpravy::Naloz> naZmeny;
  std::vector<QString> otazky;

private:
  QString puvodniKoren_;
};
