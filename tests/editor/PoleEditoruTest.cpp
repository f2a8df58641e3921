// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's field: which cells a drag passes over, that the grid is
// painted as the game paints its field, and that each change repaints what
// it changed.

#include "EditorProstredi.h"

#include "editor/ObrazkyPalety.h"
#include "editor/PoleEditoru.h"
#include "rules/Pole.h"
#include "storage/ObrazkyHry.h"
#include "widgets/PohledPole.h"

#include <QDir>
#include <QPaintEvent>
#include <QRegion>
#include <QtTest/QTest>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Cihlobij;

void PrintTo(const TBunkaMrizky &b, std::ostream *os) {
  *os << "(" << b.sloupec << "," << b.radek << ")";
}

namespace {

struct TCesta {
  std::string nazev;
  QPoint od;
  QPoint kam;
  std::vector<TBunkaMrizky> bunky;
};

std::vector<TBunkaMrizky> Radek5(int od, int az) {
  std::vector<TBunkaMrizky> bunky;
  for (int c = od; c != az + (az >= od ? 1 : -1); c += az >= od ? 1 : -1)
    bunky.push_back({c, 5});
  return bunky;
}

class CestaPresMrizku : public ::testing::TestWithParam<TCesta> {};

} // namespace

TEST_P(CestaPresMrizku, MeetsEachCellOnTheWayOnceInTheOrderMet) {
  const TCesta &p = GetParam();
  EXPECT_EQ(TPoleEditoru::BunkyNaCeste(p.od, p.kam), p.bunky);
}

INSTANTIATE_TEST_SUITE_P(
    , CestaPresMrizku,
    ::testing::Values(
        TCesta{"WithinOneCellMeetsNone", {10, 10}, {40, 20}, {}},
        TCesta{"AJumpAlongARowMeetsEveryCellBetween",
               {25, 112},
               {775, 112},
               Radek5(2, 16)},
        TCesta{"AJumpBackMeetsThemInReverse",
               {775, 112},
               {25, 112},
               Radek5(15, 1)},
        TCesta{"AJumpDownAColumn",
               {330, 0},
               {330, 424},
               [] {
                 std::vector<TBunkaMrizky> sloupec;
                 for (int r = 2; r <= 17; ++r)
                   sloupec.push_back({7, r});
                 return sloupec;
               }()},
        TCesta{"LeavingTheGridMeetsNothingBeyondIt", {25, 412}, {25, 560}, {}},
        TCesta{"FromThePaletteIntoTheGrid", {123, 456}, {123, 412}, {{3, 17}}},
        TCesta{"FromLeftOfTheGridOntoIt", {-30, 10}, {20, 10}, {{1, 1}}},
        TCesta{"TheGridEndsAt800By425", {799, 424}, {830, 440}, {}},
        TCesta{"FromRightOfTheGridOntoItsLastColumn",
               {800, 300},
               {799, 300},
               {{16, 13}}}),
    [](const ::testing::TestParamInfo<TCesta> &info) {
      return info.param.nazev;
    });

namespace {

class PoleEditoru : public TEditorProstredi {};

// Records the area of every paint of the widget it watches.
class TPrekresleni : public QObject {
public:
  QRegion oblast;

protected:
  bool eventFilter(QObject *, QEvent *udalost) override {
    if (udalost->type() == QEvent::Paint)
      oblast += static_cast<QPaintEvent *>(udalost)->region();
    return false;
  }
};

} // namespace

// Given the editor's own pictures, the game's field shows each brick of a
// grid pixel for pixel as the editor does; only an empty cell looks its own
// way in each, framed white in the editor and black in the game.
TEST_F(PoleEditoru, PaintsAGridAsTheGameViewPaintsIt) {
  ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("images")));
  for (int kod = 1; kod <= KodMax; ++kod)
    ASSERT_TRUE(ObrazkyPalety::Cihla(kod).save(
        Cesty::ObrazekCihly(slozka.path(), kod), "BMP"));
  const TMapa mapa = Mapa({"12345", ".5.4.3.2.1", "", "", "", "", "", "", "",
                           "", "", "", "", "", "", "3", "4..............5"});
  TObrazkyHry obrazky(slozka.path());
  const TVysledek<void> nacteno = obrazky.NactiCihly(mapa);
  ASSERT_TRUE(nacteno) << nacteno.chyba().text.toStdString();
  TPole pole(10, 10, 100, 20);
  pole.PolozLevel(mapa);
  TPohledPole pohled(obrazky, nullptr);
  pohled.resize(SirkaPole, VyskaPole);
  pohled.ukaz(pole);
  const QImage hra =
      pohled.grab().toImage().convertToFormat(QImage::Format_RGB32);
  zapisLevel(1, mapa);
  otevri(1);
  ASSERT_EQ(editor.Mapa(), mapa);

  const QImage editoru = snimek();
  const QImage prazdna = ObrazkyPalety::PrazdnaBunka();
  const QImage cerna = [] {
    QImage cerna(SirkaCihly, VyskaCihly, QImage::Format_RGB32);
    cerna.fill(Qt::black);
    return cerna;
  }();
  for (int c = 1; c <= Sloupcu; ++c)
    for (int r = 1; r <= Radku; ++r) {
      SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
      if (mapa[IndexBunky(c, r)] == KodPrazdna) {
        EXPECT_EQ(bunka(editoru, c, r), prazdna);
        EXPECT_EQ(bunka(hra, c, r), cerna);
      } else {
        EXPECT_EQ(bunka(editoru, c, r), bunka(hra, c, r));
        EXPECT_EQ(bunka(editoru, c, r),
                  paleta(editoru, mapa[IndexBunky(c, r)]));
      }
    }
}

// A painted cell repaints that cell alone, as a drag paints many at a pace;
// a choice in the palette repaints the chosen brick; a level opened, the
// whole grid.
TEST_F(PoleEditoru, EachChangeRepaintsWhatItChanged) {
  zapisLevel(1, Mapa({"1"}));
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  TPrekresleni prekresleno;
  prvek<QWidget>("pole").installEventFilter(&prekresleno);
  const auto prekresli = [&](const std::function<void()> &zmena) {
    QApplication::processEvents();
    prekresleno.oblast = QRegion();
    zmena();
    Dokud([&] { return !prekresleno.oblast.isEmpty(); }, 5'000);
    QApplication::processEvents();
    return prekresleno.oblast;
  };

  EXPECT_EQ(prekresli([&] { stiskniBunku(3, 4); }),
            QRegion(KresbaMrizky::Bunka(3, 4)));
  EXPECT_EQ(prekresli([&] { stiskniBunku(3, 4, Qt::RightButton); }),
            QRegion(KresbaMrizky::Bunka(3, 4)));
  EXPECT_EQ(prekresli([&] { klikniNaPaletu(4); }), QRegion(vybrana()));
  EXPECT_TRUE(
      prekresli([&] {
        otevri(1);
      }).contains(QRect(0, 0, Sloupcu * SirkaCihly, Radku * VyskaCihly)));
  editor.hide();
}
