// SPDX-License-Identifier: GPL-3.0-or-later
// Records of games played through the real window, kept in the repository:
// they must replay, under the rules of today, to what they did then.

#include "Pripravky.h"
#include "player/DuvodTextem.h"

#include "player/PrehraniZaznamu.h"
#include "player/UlozisteZaznamu.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Replays each game record listed in ocekavane.txt and compares the outcome with the values
// written beside its name. A listed line has five fields parted by spaces: file name, ending,
// score, level and steps. The name leads to the record, OverZaznam plays it, and nazev turns the
// ending into the word used in the list.
const QString Slozka = QStringLiteral(CIHLOBIJ_ZLATE_ZAZNAMY);

const char *nazev(TKonecHry konec) {
  switch (konec) {
  case TKonecHry::GameOver:
    return "gameover";
  case TKonecHry::Vyhra:
    return "vyhra";
  default:
    return "nedohrano";
  }
}

TEST(ZlateZaznamy, ReplayToWhatTheyDidWhenPlayed) {
  QFile ocekavane(QDir(Slozka).filePath(QStringLiteral("ocekavane.txt")));
  ASSERT_TRUE(ocekavane.open(QIODevice::ReadOnly | QIODevice::Text));
  int zaznamu = 0;
  for (const QString &radek :
       QString::fromUtf8(ocekavane.readAll()).split('\n')) {
    const QStringList casti = radek.split(' ', Qt::SkipEmptyParts);
    // A line without exactly five fields is passed over silently, so only the final count reveals
    // an entry lost that way.
    if (casti.size() != 5 || radek.startsWith('#'))
      continue;
    SCOPED_TRACE(casti[0].toStdString());
    ++zaznamu;
    const TNactenyZaznam n =
        TUlozisteZaznamu::Nacti(QDir(Slozka).filePath(casti[0]));
    // The record is dereferenced next, so a failed load has to stop the test here.
    ASSERT_TRUE(n.zaznam) << TextChyby(n.zaznam);
    const TOvereniZaznamu o = OverZaznam(*n.zaznam);
    EXPECT_TRUE(o.souhlasi) << Duvod(o.duvod);
    EXPECT_EQ(nazev(o.konec), casti[1].toStdString());
    EXPECT_EQ(o.skore, casti[2].toInt());
    EXPECT_EQ(o.level, casti[3].toInt());
    EXPECT_EQ(o.kroku, casti[4].toLong());
  }
  EXPECT_EQ(zaznamu, 3);
}

} // namespace
