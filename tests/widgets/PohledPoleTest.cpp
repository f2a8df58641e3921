// SPDX-License-Identifier: GPL-3.0-or-later
// The field view: what it paints at the field's own size, how it scales and
// letterboxes, where pointer moves land, and that a change repaints only the
// pixels it touches.

#include "widgets/PohledPole.h"
#include "Pripravky.h"
#include "rules/Pole.h"
#include "storage/ObrazkyHry.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Cihlobij;

// Readable failures: rectangles, and regions as lists of them.
void PrintTo(const QRect &r, std::ostream *os) {
  *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
      << ")";
}

namespace {

const QRgb Cerna = qRgb(0, 0, 0);
const QRgb BarvaMicku = qRgb(255, 255, 0);
const QRgb BarvaPlosiny = qRgb(255, 0, 255);
const QRgb BarvaDvojky = qRgb(0, 128, 0); // Qt::darkGreen, from TDataHry

// Every pixel of the code 1 brick differs from its neighbours, so a shifted
// or smoothed copy cannot pass for it.
QImage VzorCihly() {
  QImage vzor(SirkaCihly, VyskaCihly, QImage::Format_RGB32);
  for (int y = 0; y < VyskaCihly; ++y)
    for (int x = 0; x < SirkaCihly; ++x)
      vzor.setPixel(x, y, qRgb(x * 5, y * 10, (x + y) % 2 ? 200 : 60));
  return vzor;
}

// Equal images, or where the first pixel differs.
testing::AssertionResult Stejne(const QImage &a, const QImage &b) {
  if (a.size() != b.size())
    return testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return testing::AssertionFailure()
               << "first difference at " << x << "," << y << ": " << std::hex
               << a.pixel(x, y) << " against " << b.pixel(x, y);
  return testing::AssertionSuccess();
}

// The widget painted afresh, whole.
QImage Vykresleno(QWidget &widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect Bunka(int sloupec, int radek) {
  return {(sloupec - 1) * SirkaCihly, (radek - 1) * VyskaCihly, SirkaCihly,
          VyskaCihly};
}

QRect Obdelnik(const TObdelnik &r) { return {r.x, r.y, r.w, r.h}; }

// Records the area of every paint event.
class TPohledNaZkousku : public TPohledPole {
public:
  using TPohledPole::TPohledPole;
  QRegion prekresleno;

protected:
  void paintEvent(QPaintEvent *event) override {
    prekresleno += event->region();
    TPohledPole::paintEvent(event);
  }
};

// A 10 × 10 ball over a 100 × 20 paddle and a level whose top row holds a
// patterned brick, a brick whose picture is smaller than its cell, an empty
// cell and an indestructible brick; a breakable brick sits lower down.
class PohledPole : public ::testing::Test {
protected:
  void SetUp() override {
    data_.zapisObrazek(QStringLiteral("images/micek.bmp"), {10, 10},
                       QColor(BarvaMicku));
    data_.zapisObrazek(QStringLiteral("images/plosina.bmp"), {100, 20},
                       QColor(BarvaPlosiny));
    ASSERT_TRUE(VzorCihly().save(data_.cesta("images/Block_1.bmp"), "BMP"));
    data_.zapisObrazek(QStringLiteral("images/Block_2.bmp"), {30, 10},
                       QColor(BarvaDvojky));
    ASSERT_TRUE(obrazky_.NactiMicekAPlosinu());
    ASSERT_TRUE(obrazky_.NactiCihly(mapa_));
    pole_.PolozLevel(mapa_);
  }

  // The view at this size showing the field, grabbed as an image.
  QImage Snimek(QSize velikost) {
    TPohledPole pohled(obrazky_, nullptr);
    pohled.resize(velikost);
    pohled.ukazMicekAPlosinu(true);
    pohled.ukaz(pole_);
    return Vykresleno(pohled);
  }

  TDataHry data_;
  TObrazkyHry obrazky_{data_.slozka()};
  const TMapa mapa_ = Mapa({"12.5", "", "", "", ".......3"});
  TPole pole_{10, 10, 100, 20};
};

TEST_F(PohledPole, PaintsEachPictureAtItsOwnSizeInItsPlace) {
  const QImage snimek = Snimek({800, 600});
  ASSERT_EQ(snimek.size(), QSize(800, 600));
  const QImage vzor = VzorCihly();
  for (int y = 0; y < VyskaCihly; ++y)
    for (int x = 0; x < SirkaCihly; ++x)
      ASSERT_EQ(snimek.pixel(x, y), vzor.pixel(x, y)) << x << "," << y;
  // The smaller picture covers only its own size of the cell.
  EXPECT_EQ(snimek.pixel(50, 0), BarvaDvojky);
  EXPECT_EQ(snimek.pixel(79, 9), BarvaDvojky);
  EXPECT_EQ(snimek.pixel(80, 0), Cerna);
  EXPECT_EQ(snimek.pixel(50, 10), Cerna);
  EXPECT_EQ(snimek.pixel(125, 12), Cerna); // the empty cell
  EXPECT_EQ(snimek.pixel(175, 12), qRgb(255, 255, 255));
  EXPECT_EQ(snimek.pixel(375, 112), qRgb(255, 0, 0));
  EXPECT_EQ(snimek.pixel(400, 300), Cerna);
  // The ball and the paddle at their starts.
  EXPECT_EQ(snimek.pixel(395, 540), BarvaMicku);
  EXPECT_EQ(snimek.pixel(404, 549), BarvaMicku);
  EXPECT_EQ(snimek.pixel(394, 540), Cerna);
  EXPECT_EQ(snimek.pixel(350, 550), BarvaPlosiny);
  EXPECT_EQ(snimek.pixel(449, 569), BarvaPlosiny);
  EXPECT_EQ(snimek.pixel(450, 569), Cerna);
}

TEST_F(PohledPole, LaterLayersCoverEarlierOnesAndBrokenBricksVanish) {
  // The ball half over the paddle, then half over the patterned brick.
  pole_.PolozMicek(360, 545, 4, -4);
  QImage snimek = Snimek({800, 600});
  EXPECT_EQ(snimek.pixel(365, 552), BarvaMicku);
  EXPECT_EQ(snimek.pixel(365, 556), BarvaPlosiny);

  pole_.PolozMicek(45, 20, 4, -4);
  snimek = Snimek({800, 600});
  EXPECT_EQ(snimek.pixel(47, 22), VzorCihly().pixel(47, 22));
  EXPECT_EQ(snimek.pixel(47, 27), BarvaMicku);
  // Over the part of cell (2, 1) its small picture leaves bare.
  EXPECT_EQ(snimek.pixel(52, 22), BarvaMicku);

  // Broken by the rules themselves: the ball rises into the red brick.
  pole_.PolozMicek(360, 135, 4, -4);
  for (int krok = 0; krok < 10 && pole_.bunka(8, 5).pevna(); ++krok)
    pole_.Krok();
  ASSERT_FALSE(pole_.bunka(8, 5).pevna());
  ASSERT_NE(pole_.bunka(8, 5).kod, KodPrazdna);
  snimek = Snimek({800, 600});
  EXPECT_EQ(snimek.pixel(375, 102), Cerna);
  EXPECT_EQ(snimek.pixel(399, 100), Cerna);
}

TEST_F(PohledPole, MessageBandShowsOnlyWithText) {
  // The ball inside the band, to see the band darken what it covers.
  pole_.PolozMicek(110, 440, 4, -4);
  const QRect pasmo = TPohledPole::OblastZpravy;
  TPohledPole pohled(obrazky_, nullptr);
  pohled.resize(800, 600);
  pohled.ukazMicekAPlosinu(true);
  pohled.ukaz(pole_);
  const QImage bez = Vykresleno(pohled);
  EXPECT_EQ(bez.pixel(112, 442), BarvaMicku);

  pohled.setZprava(QStringLiteral("Konec hry"),
                   QStringLiteral("Stiskni Start pro novou hru"));
  const QImage se = Vykresleno(pohled);
  const QRgb ztmaveny = se.pixel(112, 442);
  EXPECT_NEAR(qRed(ztmaveny), 85, 1);
  EXPECT_NEAR(qGreen(ztmaveny), 85, 1);
  EXPECT_EQ(qBlue(ztmaveny), 0);
  int bilych = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      if (!pasmo.contains(x, y))
        ASSERT_EQ(se.pixel(x, y), bez.pixel(x, y)) << x << "," << y;
      else if (se.pixel(x, y) == qRgb(255, 255, 255))
        ++bilych;
    }
  EXPECT_GT(bilych, 50) << "no text in the band";

  pohled.setZprava({}, {});
  EXPECT_TRUE(Stejne(Vykresleno(pohled), bez));
}

// At whole-number scales each field pixel becomes an s × s block of the same
// colour; around the field lie black bars.
TEST_F(PohledPole, FieldScalesCrisplyAndCentredBetweenBlackBars) {
  pole_.PolozMicek(45, 20, 4, -4); // one edge of the ball under a brick
  const QImage vzor = Snimek({800, 600});
  struct TPripad {
    QSize velikost;
    QRect pole;
    int s;
  };
  const TPripad pripady[] = {
      {{800, 600}, {0, 0, 800, 600}, 1},
      {{1600, 1200}, {0, 0, 1600, 1200}, 2},
      {{1000, 600}, {100, 0, 800, 600}, 1},
      {{800, 1000}, {0, 200, 800, 600}, 1},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(testing::Message()
                 << p.velikost.width() << " x " << p.velikost.height());
    TPohledPole pohled(obrazky_, nullptr);
    pohled.resize(p.velikost);
    EXPECT_EQ(pohled.oblastPole(), p.pole);
    pohled.ukazMicekAPlosinu(true);
    pohled.ukaz(pole_);
    const QImage snimek = Vykresleno(pohled);
    ASSERT_EQ(snimek.size(), p.velikost);
    for (int y = 0; y < snimek.height(); ++y)
      for (int x = 0; x < snimek.width(); ++x) {
        const QRgb cekana =
            p.pole.contains(x, y)
                ? vzor.pixel((x - p.pole.x()) / p.s, (y - p.pole.y()) / p.s)
                : Cerna;
        ASSERT_EQ(snimek.pixel(x, y), cekana) << x << "," << y;
      }
  }
}

TEST_F(PohledPole,
       PointerMovesReachTheHandlerInFieldCoordinatesOnlyOverTheField) {
  struct TPripad {
    QSize velikost;
    QPointF bod;
    Qt::MouseButtons drzena;
    std::optional<QPoint> cekany;
  };
  const TPripad pripady[] = {
      {{800, 600}, {0, 0}, Qt::NoButton, QPoint(0, 0)},
      {{800, 600}, {799, 599}, Qt::NoButton, QPoint(799, 599)},
      {{1600, 1200}, {3, 5}, Qt::NoButton, QPoint(1, 2)},
      {{1600, 1200}, {3.5, 1.9}, Qt::NoButton, QPoint(1, 0)},
      {{1600, 1200}, {801, 401}, Qt::LeftButton, QPoint(400, 200)},
      {{1600, 1200}, {1599, 1199}, Qt::NoButton, QPoint(799, 599)},
      {{1000, 600}, {99, 10}, Qt::NoButton, std::nullopt},
      {{1000, 600}, {100, 10}, Qt::NoButton, QPoint(0, 10)},
      {{1000, 600}, {899, 599}, Qt::RightButton, QPoint(799, 599)},
      {{1000, 600}, {900, 300}, Qt::NoButton, std::nullopt},
      {{800, 1000}, {10, 199}, Qt::LeftButton, std::nullopt},
      {{800, 1000}, {10, 200}, Qt::NoButton, QPoint(10, 0)},
      {{800, 1000}, {10, 799}, Qt::NoButton, QPoint(10, 599)},
      {{800, 1000}, {10, 800}, Qt::NoButton, std::nullopt},
      // 7/6 scale: the field 933 px wide, from x = 33.
      {{1000, 700}, {32, 351}, Qt::NoButton, std::nullopt},
      {{1000, 700}, {41, 351}, Qt::NoButton, QPoint(6, 300)},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(testing::Message()
                 << p.velikost.width() << " x " << p.velikost.height() << " at "
                 << p.bod.x() << "," << p.bod.y());
    TPohledPole pohled(obrazky_, nullptr);
    pohled.resize(p.velikost);
    std::vector<QPoint> prislo;
    pohled.setOnPohyb([&](int x, int y) { prislo.emplace_back(x, y); });
    const Qt::MouseButton tlacitko = Qt::NoButton;
    QMouseEvent pohyb(QEvent::MouseMove, p.bod, pohled.mapToGlobal(p.bod),
                      tlacitko, p.drzena, Qt::NoModifier);
    QCoreApplication::sendEvent(&pohled, &pohyb);
    if (p.cekany) {
      ASSERT_EQ(prislo.size(), 1u);
      EXPECT_EQ(prislo[0], *p.cekany);
    } else {
      EXPECT_TRUE(prislo.empty());
    }
  }
}

// What the window shows after many small repaints is what one whole paint
// gives: no trail of the moving ball or paddle, at any scale.
TEST_F(PohledPole, RepaintedPiecesLeaveNoTrailAtAnyScale) {
  for (const QSize velikost : {QSize(1000, 700), QSize(1100, 800),
                               QSize(1600, 1200), QSize(1000, 600)}) {
    SCOPED_TRACE(testing::Message()
                 << velikost.width() << " x " << velikost.height());
    TPole pole = pole_;
    TPohledPole pohled(obrazky_, nullptr);
    pohled.resize(velikost);
    pohled.ukazMicekAPlosinu(true);
    pohled.ukaz(pole);
    pohled.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pohled));
    QCoreApplication::processEvents();
    for (int krok = 0; krok < 40; ++krok) {
      pole.Krok();
      pole.PosunPlosinu(350 - 3 * krok);
      pohled.ukaz(pole);
      QCoreApplication::processEvents();
    }
    const QImage naObrazovce = pohled.screen()
                                   ->grabWindow(pohled.winId())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(naObrazovce.size(), velikost);
    EXPECT_TRUE(Stejne(naObrazovce, Vykresleno(pohled)));
  }
}

// Each change repaints exactly the widget pixels of what it touched, at the
// field's size and scaled.
TEST_F(PohledPole, AChangeRepaintsOnlyTheAreasItTouches) {
  struct TZmena {
    const char *popis;
    std::function<void(TPohledPole &, TPole &)> proved;
    std::function<QRegion(const TPole &pred)> oblast; // in field pixels
  };
  const std::vector<TZmena> zmeny = {
      {"the ball moves",
       [](TPohledPole &pohled, TPole &pole) {
         pole.PolozMicek(100, 300, 4, -4);
         pohled.ukaz(pole);
       },
       [](const TPole &pred) {
         return QRegion(Obdelnik(pred.micek())) + QRect(100, 300, 10, 10);
       }},
      {"the paddle moves",
       [](TPohledPole &pohled, TPole &pole) {
         pole.PosunPlosinu(600);
         pohled.ukaz(pole);
       },
       [](const TPole &pred) {
         return QRegion(Obdelnik(pred.plosina())) + QRect(600, 550, 100, 20);
       }},
      {"a brick is cleared and another takes a new code",
       [](TPohledPole &pohled, TPole &pole) {
         pole.PolozLevel(Mapa({"1..5", "", "", "", ".......1"}));
         pohled.ukaz(pole);
       },
       [](const TPole &) { return QRegion(Bunka(2, 1)) + Bunka(8, 5); }},
      {"nothing changes",
       [](TPohledPole &pohled, TPole &pole) { pohled.ukaz(pole); },
       [](const TPole &) { return QRegion(); }},
      {"the ball and the paddle are hidden",
       [](TPohledPole &pohled, TPole &) { pohled.ukazMicekAPlosinu(false); },
       [](const TPole &pred) {
         return QRegion(Obdelnik(pred.micek())) + Obdelnik(pred.plosina());
       }},
      {"a message is shown",
       [](TPohledPole &pohled, TPole &) {
         pohled.setZprava(QStringLiteral("Pauza"), {});
       },
       [](const TPole &) { return QRegion(TPohledPole::OblastZpravy); }},
  };
  for (const int s : {1, 2}) {
    for (const TZmena &zmena : zmeny) {
      SCOPED_TRACE(testing::Message() << zmena.popis << " at scale " << s);
      TPole pole = pole_;
      TPohledNaZkousku pohled(obrazky_, nullptr);
      pohled.resize(SirkaPole * s, VyskaPole * s);
      pohled.ukazMicekAPlosinu(true);
      pohled.ukaz(pole);
      pohled.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&pohled));
      QCoreApplication::processEvents();
      ASSERT_EQ(pohled.prekresleno.boundingRect(), pohled.rect());
      pohled.prekresleno = {};

      const TPole pred = pole;
      zmena.proved(pohled, pole);
      QCoreApplication::processEvents();
      QRegion cekana;
      for (const QRect &r : zmena.oblast(pred))
        cekana += QRect(r.topLeft() * s, r.size() * s);
      EXPECT_EQ(pohled.prekresleno, cekana);
      // The far corner brick is never repainted.
      EXPECT_FALSE(pohled.prekresleno.intersects(
          QRect(Bunka(16, 17).topLeft() * s, Bunka(16, 17).size() * s)));
    }
  }
}

// The ball steps every 5 ms; a screen shows a frame every 16 or so. With the
// screen's rate set, the first change is painted at once and those that come
// within the same frame wait and are painted together, none of them lost.
TEST_F(PohledPole, ChangesWithinOneFrameArePaintedTogether) {
  TPole pole = pole_;
  TPohledNaZkousku pohled(obrazky_, nullptr);
  pohled.resize(SirkaPole, VyskaPole);
  pohled.setSnimkuZaSekundu(60);
  pohled.ukazMicekAPlosinu(true);
  pohled.ukaz(pole);
  pohled.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pohled));
  QTRY_COMPARE(pohled.prekresleno.boundingRect(), pohled.rect());
  pohled.prekresleno = {};

  const TPole pred = pole;
  pole.PolozMicek(100, 300, 4, -4);
  pohled.ukaz(pole);
  QCoreApplication::processEvents();
  // The frame just painted: what follows waits for the next.
  pole.PolozMicek(104, 296, 4, -4);
  pohled.ukaz(pole);
  pole.PolozMicek(108, 292, 4, -4);
  pohled.ukaz(pole);
  QCoreApplication::processEvents();
  const QRegion vse = QRegion(Obdelnik(pred.micek())) +
                      QRect(100, 300, 10, 10) + QRect(104, 296, 10, 10) +
                      QRect(108, 292, 10, 10);
  EXPECT_NE(pohled.prekresleno, vse) << "all three at once";
  QTRY_COMPARE(pohled.prekresleno, vse);
  pole_ = pole;
  EXPECT_EQ(Vykresleno(pohled), Snimek({SirkaPole, VyskaPole}))
      << "the last state is what shows";
}

} // namespace
