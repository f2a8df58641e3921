// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UmisteniOkna.h"

#include <gtest/gtest.h>

namespace {

QString popis(const QRect &r) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

// The menu bar below the title, as the window adds it to its client.
constexpr QSize Menu(0, 30);

TEST(UmisteniOkna, OpensAtItsDesignedSizeWhereItFitsElseSmallerAndInside) {
  struct Pripad {
    const char *co;
    QRect dostupne;
    QPoint poloha;
    QSize klient;
  };
  for (const Pripad &p : {
           Pripad{"a large screen", {0, 0, 1280, 1024}, {30, 50}, {907, 600}},
           Pripad{
               "a panel at the top", {0, 28, 1280, 996}, {30, 50}, {907, 600}},
           Pripad{"just large enough", {0, 0, 937, 680}, {30, 50}, {907, 600}},
           Pripad{"room for it, not at its place",
                  {0, 0, 950, 640},
                  {30, 10},
                  {907, 600}},
           // 693 px beside the column: the field 693 × 519, still 4:3.
           Pripad{"800 × 600", {0, 0, 800, 600}, {0, 50}, {800, 519}},
           // 1280 × 1024 at twice the scale.
           Pripad{"640 × 512 device-independent",
                  {0, 0, 640, 512},
                  {0, 50},
                  {640, 399}},
           Pripad{"a screen to the right",
                  {1280, 0, 800, 600},
                  {1280, 50},
                  {800, 519}},
           // Below the least field: the window still ends inside.
           Pripad{"320 × 240", {0, 0, 320, 240}, {0, 0}, {320, 210}},
       }) {
    SCOPED_TRACE(p.co);
    const TUmisteniOkna u = UmisteniOkna(p.dostupne, Menu);
    EXPECT_EQ(u.poloha, p.poloha);
    EXPECT_EQ(u.klient, p.klient);
    const QRect okno(u.poloha, u.klient + Menu);
    EXPECT_TRUE(p.dostupne.contains(okno))
        << popis(okno).toStdString() << " outside "
        << popis(p.dostupne).toStdString();
  }
}

// Between the designed field and the least one, a smaller screen gives a
// smaller field of the same proportions.
TEST(UmisteniOkna, AFieldMadeSmallerKeepsItsProportions) {
  for (int sirka = 507; sirka <= 1000; sirka += 7) {
    for (const int vyska : {330, 450, 555, 629}) {
      const QSize klient = UmisteniOkna({0, 0, sirka, vyska}, Menu).klient;
      const QSize pole = klient - QSize(107, 0);
      SCOPED_TRACE(popis({{}, pole}).toStdString());
      EXPECT_LE(pole.width(), 800);
      EXPECT_LE(pole.height(), 600);
      EXPECT_NEAR(pole.width() * 3, pole.height() * 4, 4);
      EXPECT_TRUE(pole.width() == sirka - 107 || pole.height() == vyska - 30)
          << "as large as the screen allows";
    }
  }
}

} // namespace
