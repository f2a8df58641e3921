// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"

#include "rules/Cihlobij.h"
#include "storage/UlozisteLevelu.h"
#include "ui/ModelLevelu.h"
#include "ui/NahledLevelu.h"
#include "ui/VyberLevelu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Cihlobij;

// Each code at a corner or an inner cell of its own, so that a picture drawn
// row-major, mirrored or with the wrong colours shows.
TEST(NahledLevelu, EachCellIsABlockOfItsBricksColourOnBlack) {
  struct TBunka {
    int sloupec, radek, kod;
    QRgb barva;
  };
  const std::vector<TBunka> bunky = {
      {1, 1, 1, qRgb(30, 70, 210)},
      {16, 1, 2, qRgb(34, 128, 46)},
      {1, 17, 3, qRgb(196, 36, 32)},
      {16, 17, 4, qRgb(0, 255, 0)},
      {8, 5, KodNeznicitelna, qRgb(255, 255, 255)},
      {2, 1, 0, qRgb(0, 0, 0)},
      {1, 2, 0, qRgb(0, 0, 0)},
      {9, 5, 0, qRgb(0, 0, 0)}};
  TMapa mapa{};
  for (const TBunka &b : bunky)
    mapa[IndexBunky(b.sloupec, b.radek)] = b.kod;

  const QImage obrazek = NahledLevelu::Nakresli(mapa);

  ASSERT_EQ(obrazek.size(), QSize(64, 34));
  for (const TBunka &b : bunky)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        const QPoint bod((b.sloupec - 1) * 4 + x, (b.radek - 1) * 2 + y);
        EXPECT_EQ(obrazek.pixel(bod), b.barva)
            << "cell " << b.sloupec << "," << b.radek << " pixel " << bod.x()
            << "," << bod.y();
      }
  int cernych = 0;
  for (int y = 0; y < obrazek.height(); ++y)
    for (int x = 0; x < obrazek.width(); ++x)
      cernych += obrazek.pixel(x, y) == qRgb(0, 0, 0);
  EXPECT_EQ(cernych, 64 * 34 - 5 * 8) << "only the five bricks show";
}

// The list of levels over a data folder of its own, shipped levels and the
// player's; the dialog is answered from inside its own event loop. Public,
// for the table of what the player does in it.
class VyberLevelu : public ::testing::Test {
public:
  // Vyber(navrh), with `akce` done in the open dialog; Enter leaves it if
  // `akce` has not.
  std::optional<int> vyber(int navrh, const std::function<void()> &akce = {}) {
    QTimer::singleShot(0, &dialog, [&] {
      otevreny = QApplication::activeModalWidget() == &dialog;
      radky.clear();
      for (int r = 0; cistRadky && r < model().rowCount(); ++r)
        radky.push_back(
            {model().index(r).data().toString(),
             model().index(r).data(Qt::DecorationRole).value<QIcon>()});
      if (akce)
        akce();
      if (dialog.isVisible())
        QTest::keyClick(&seznam(), Qt::Key_Return);
    });
    return dialog.Vyber(navrh);
  }

  QListView &seznam() const {
    return *dialog.findChild<QListView *>(QStringLiteral("seznamLevelu"));
  }
  TModelLevelu &model() const {
    return *dynamic_cast<TModelLevelu *>(seznam().model());
  }
  QPushButton &tlacitko(const char *jmeno) const {
    return *dialog.findChild<QPushButton *>(QLatin1String(jmeno));
  }
  void pis(const char *klavesy) {
    QTest::keyClicks(&seznam(), QLatin1String(klavesy));
  }
  void klavesa(Qt::Key klavesa) { QTest::keyClick(&seznam(), klavesa); }

  TDataHry data;
  TVyberLevelu dialog{data.levely(), nullptr};
  bool otevreny = false;
  struct TRadek {
    QString text;
    QIcon obrazek;
  };
  std::vector<TRadek> radky; // as the dialog showed them
  bool cistRadky = true;     // whether to look at every row as it opens
};

// Levels 1 to 4 are found in one folder or the other, 5 in neither, and the
// game ends there; the ones past that gap can still be begun at. Names that
// no level number gives are no levels.
TEST_F(VyberLevelu, ListsEveryLevelWithItsNumberKindAndPicture) {
  const TMapa prvni = Mapa({"1...5", ".2", "..3", "...4"});
  const TMapa dodana2 = Mapa({"3"});
  const TMapa vlastni2 = Mapa({"", "4444"});
  const TMapa treti = Mapa({"", "", "", "", "", "5.2"});
  const TMapa sesta = Mapa({"1111111111111111"});
  const TMapa osma = Mapa({"", "", "", "", "", "", "", "", "", "", "", "", "",
                           "", "", "", "3..............3"});
  data.zapisLevel(1, prvni);
  data.zapisLevel(2, dodana2);
  data.zapisLevelHrace(2, vlastni2);
  data.zapisLevel(3, treti);
  data.zapisLevelHrace(4, Mapa({"1"}));
  // Too short to read.
  ZapisSoubor(data.levely().SouborHrace(4), QByteArray(100, '\0'));
  data.zapisLevel(6, sesta);
  data.zapisLevelHrace(8, osma);
  for (const char *jmeno :
       {"level_07.map", "level_+7.map", "LEVEL_9.map", "level_0.map",
        "level_100000.map", "level_.map", "level_9.map.bak", "level_-9.map"})
    data.zapisSoubor(QStringLiteral("maps/") + QLatin1String(jmeno),
                     LevelSoubor::Zapis(prvni));
  // Anything by a level's name takes its number, as for the game.
  ASSERT_TRUE(QFile::link(data.cesta("nikam"), data.levely().SouborHrace(10)));

  vyber(1);

  struct TRadek {
    const char *text;
    const TMapa *mapa;
  };
  const TMapa prazdna{};
  const std::vector<TRadek> ocekavane = {
      {"Level 1 (dodaný)", &prvni},
      {"Level 2 (vlastní)", &vlastni2},
      {"Level 3 (dodaný)", &treti},
      {"Level 4 (vlastní, nelze přečíst)", &prazdna},
      {"Level 6 (dodaný)", &sesta},
      {"Level 8 (vlastní)", &osma},
      {"Level 10 (vlastní, nelze přečíst)", &prazdna},
  };
  ASSERT_TRUE(otevreny) << "modal";
  ASSERT_EQ(radky.size(), ocekavane.size());
  for (std::size_t i = 0; i < ocekavane.size(); ++i) {
    SCOPED_TRACE(ocekavane[i].text);
    EXPECT_EQ(radky[i].text, QString::fromUtf8(ocekavane[i].text));
    EXPECT_EQ(radky[i]
                  .obrazek.pixmap(QSize(64, 34))
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32),
              NahledLevelu::Nakresli(*ocekavane[i].mapa));
  }
}

// What the player does in the open list, and the level it gives, if any.
struct TVolba {
  std::string nazev;
  int navrh;
  std::function<void(VyberLevelu &)> akce;
  std::optional<int> level;
};

class VolbaLevelu : public VyberLevelu,
                    public ::testing::WithParamInterface<TVolba> {};

TEST_P(VolbaLevelu, GivesTheLevelSelectedOrNothing) {
  for (int cislo = 1; cislo <= 12; ++cislo)
    data.zapisLevel(cislo, Mapa({"1"}));
  data.zapisLevel(40, Mapa({"1"}));
  data.zapisLevel(1300, Mapa({"1"}));
  const TVolba &p = GetParam();

  const std::optional<int> level = vyber(p.navrh, [&] { p.akce(*this); });

  EXPECT_EQ(level, p.level);
  EXPECT_TRUE(dialog.isHidden());
}

QModelIndex Radek(VyberLevelu &t, int cislo) {
  return t.model().index(cislo <= 12 ? cislo - 1 : 12);
}

INSTANTIATE_TEST_SUITE_P(
    , VolbaLevelu,
    ::testing::Values(
        TVolba{"EnterPlaysTheLevelOffered", 5, [](VyberLevelu &) {}, 5},
        TVolba{"ALevelNotListedOffersTheFirst", 20, [](VyberLevelu &) {}, 1},
        TVolba{"TypingANumberSelectsIt", 5, [](VyberLevelu &t) { t.pis("3"); },
               3},
        TVolba{"DigitsAddUpToALongerNumber", 5,
               [](VyberLevelu &t) { t.pis("12"); }, 12},
        TVolba{"ALevelPastTheGap", 5, [](VyberLevelu &t) { t.pis("40"); }, 40},
        TVolba{"TheFirstLevelTheDigitsBeginIsSelected", 5,
               [](VyberLevelu &t) { t.pis("13"); }, 1300},
        TVolba{"ADigitNoLongerNumberTakesBeginsANewOne", 5,
               [](VyberLevelu &t) { t.pis("123"); }, 3},
        TVolba{"ADigitThatNamesNothingChangesNothing", 5,
               [](VyberLevelu &t) { t.pis("0"); }, 5},
        TVolba{"AnotherMoveOfTheSelectionStartsANewNumber", 5,
               [](VyberLevelu &t) {
                 t.pis("1");
                 t.klavesa(Qt::Key_Down);
                 t.pis("0");
               },
               2},
        TVolba{"TheArrowsMoveTheSelection", 5,
               [](VyberLevelu &t) {
                 t.klavesa(Qt::Key_Down);
                 t.klavesa(Qt::Key_Down);
               },
               7},
        TVolba{"ADigitWithCtrlIsNoNumber", 5,
               [](VyberLevelu &t) {
                 QTest::keyClick(&t.seznam(), Qt::Key_7, Qt::ControlModifier);
               },
               5},
        TVolba{"HratPlaysTheSelected", 5,
               [](VyberLevelu &t) {
                 t.pis("4");
                 t.tlacitko("btnHrat").click();
               },
               4},
        TVolba{"ADoubleClickPlaysTheLevelClicked", 5,
               [](VyberLevelu &t) {
                 QWidget *plocha = t.seznam().viewport();
                 const QPoint bod = t.seznam().visualRect(Radek(t, 9)).center();
                 QTest::mouseDClick(plocha, Qt::LeftButton, {}, bod);
               },
               9},
        TVolba{"EscapeCancels", 5,
               [](VyberLevelu &t) { t.klavesa(Qt::Key_Escape); }, std::nullopt},
        TVolba{"ZrusitCancels", 5,
               [](VyberLevelu &t) { t.tlacitko("btnZrusit").click(); },
               std::nullopt}),
    [](const ::testing::TestParamInfo<TVolba> &info) {
      return info.param.nazev;
    });

// Thousands of levels: the list opens at the one offered having read and
// drawn only the rows in sight, and however far it is scrolled it keeps only
// a bounded number of them, drawing again a row it has let go.
TEST_F(VyberLevelu, ThousandsOfLevelsAreReadAndDrawnOnlyAsTheyComeIntoSight) {
  constexpr int Levelu = 3000;
  cistRadky = false;
  for (int cislo = 1; cislo <= Levelu; ++cislo)
    data.zapisLevel(cislo, Mapa({std::string(cislo % 16 + 1, '1')}));
  long priOtevreni = -1;
  QString nabidnuty;
  QImage obrazekNabidnuteho;
  long poProjiti = -1;
  long poNavratu = -1;

  const std::optional<int> level = vyber(2000, [&] {
    seznam().viewport()->grab();
    priOtevreni = model().nakreslenych();
    const QModelIndex index = seznam().currentIndex();
    nabidnuty = index.data().toString();
    obrazekNabidnuteho = index.data(Qt::DecorationRole)
                             .value<QIcon>()
                             .pixmap(QSize(64, 34))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    for (int r = 0; r < Levelu; r += 5) {
      seznam().scrollTo(model().index(r));
      seznam().viewport()->grab();
    }
    poProjiti = model().nakreslenych();
    seznam().scrollToTop();
    seznam().viewport()->grab();
    poNavratu = model().nakreslenych();
    seznam().setCurrentIndex(model().index(1999));
  });

  EXPECT_EQ(level, 2000);
  EXPECT_GT(priOtevreni, 0);
  EXPECT_LT(priOtevreni, 50) << "only the rows in sight";
  EXPECT_EQ(nabidnuty, "Level 2000 (dodaný)");
  EXPECT_EQ(obrazekNabidnuteho,
            NahledLevelu::Nakresli(Mapa({std::string(2000 % 16 + 1, '1')})));
  EXPECT_GE(poProjiti, Levelu) << "every row came into sight";
  EXPECT_GT(poNavratu, poProjiti)
      << "the first rows were let go, and are drawn again";
  EXPECT_LT(poNavratu - poProjiti, 50);
}

// With no level at all there is nothing to play: Enter does nothing, and
// only cancelling leaves.
TEST_F(VyberLevelu, WithNoLevelsOnlyCancelLeaves) {
  bool hratPovoleno = true;
  bool poEnteruOtevreny = false;
  const std::optional<int> level = vyber(1, [&] {
    hratPovoleno = tlacitko("btnHrat").isEnabled();
    klavesa(Qt::Key_Return);
    poEnteruOtevreny = dialog.isVisible();
    klavesa(Qt::Key_Escape);
  });

  EXPECT_TRUE(radky.empty());
  EXPECT_FALSE(hratPovoleno);
  EXPECT_TRUE(poEnteruOtevreny);
  EXPECT_EQ(level, std::nullopt);
}

} // namespace
