// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Pripravky.h"

#include "editor/EditorLevelu.h"
#include "editor/RozvrzeniEditoru.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "widgets/KresbaMrizky.h"
#include "widgets/Zpravy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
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
  }

  // A click, press and release, on the editor's field, as from the window.
  void klikni(QPoint bod, Qt::MouseButton tlacitko = Qt::LeftButton) {
    QWidget &pole = prvek<QWidget>("pole");
    for (QEvent::Type druh :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent udalost(druh, bod, pole.mapToGlobal(bod), tlacitko,
                          druh == QEvent::MouseButtonPress ? tlacitko
                                                           : Qt::NoButton,
                          Qt::NoModifier);
      QApplication::sendEvent(&pole, &udalost);
    }
  }

  void stiskniBunku(int sloupec, int radek,
                    Qt::MouseButton tlacitko = Qt::LeftButton) {
    klikni(KresbaMrizky::Bunka(sloupec, radek).center(), tlacitko);
  }

  void klikniNaPaletu(int kod, Qt::MouseButton tlacitko = Qt::LeftButton) {
    klikni(naPalete(kod).center(), tlacitko);
  }

  // Where palette brick 1 to 5 lies on the field.
  static QRect naPalete(int kod) {
    return {RozvrzeniEditoru.paleta[kod], QSize(50, 25)};
  }
  static QRect vybrana() {
    return {RozvrzeniEditoru.vybranaCihla, QSize(50, 25)};
  }

  // The field as it is painted now, grid, palette and chosen brick.
  QImage snimek() const {
    return prvek<QWidget>("pole").grab().toImage().convertToFormat(
        QImage::Format_RGB32);
  }
  // Cell (column, row from 1) as painted in the picture of the field.
  static QImage bunka(const QImage &snimek, int sloupec, int radek) {
    return snimek.copy(KresbaMrizky::Bunka(sloupec, radek));
  }
  static QImage paleta(const QImage &snimek, int kod) {
    return snimek.copy(naPalete(kod));
  }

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
    ASSERT_TRUE(QDir().mkpath(levely.SlozkaHrace()));
    QFile soubor(levely.SouborHrace(cislo));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    ASSERT_EQ(soubor.write(data), data.size());
  }

  TDomovHrace domov;
  QTemporaryDir slozka;
  // The levels of the data folder and of the player's.
  const TUlozisteLevelu levely{slozka.path(), Cesty::SlozkaHrace()};
  TEditorLevelu editor{levely, nullptr};
  std::vector<TZprava> zpravy;
  std::optional<int> cislo; // the answer to a number question
  std::vector<int> navrhy;  // the numbers offered
  bool souhlas = true;      // the answer to a yes-or-no question
  // The answer about unsaved changes; unless set, discard on `souhlas`,
  // otherwise cancel.
  std::optional<Zpravy::Naloz> naZmeny;
  std::vector<QString> otazky;
};
