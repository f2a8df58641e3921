// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped levels as their readable grids in data/levels: numbered without
// gaps, each named by its first line, each with something to break, and none
// a copy or a mirror image of another.

#include "data/TextLevelu.h"
#include "rules/Cihlobij.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Cihlobij;

const QDir Slozka(QStringLiteral(CIHLOBIJ_SLOZKA_LEVELU));

struct TDodanyLevel {
  int cislo = 0;
  QString prvniRadek;
  TMapa kody{};
};

// level_1.txt on, up to the first number missing.
std::vector<TDodanyLevel> dodaneLevely() {
  std::vector<TDodanyLevel> levely;
  for (int cislo = 1;; ++cislo) {
    QFile soubor(Slozka.filePath(QStringLiteral("level_%1.txt").arg(cislo)));
    if (!soubor.open(QIODevice::ReadOnly))
      return levely;
    const QByteArray text = soubor.readAll();
    const TNactenaMrizka mrizka = TextLevelu::Cti(text, soubor.fileName());
    EXPECT_EQ(mrizka.chyba, TChybaMrizky::Zadna) << mrizka.popis.toStdString();
    levely.push_back(
        {cislo, QString::fromUtf8(text.left(text.indexOf('\n'))).trimmed(),
         mrizka.kody});
  }
}

// The grid cut down to the rows and columns between its first and last
// non-empty cells, turned left for right and top for bottom as asked: a level
// moved whole by some cells is still the same picture.
std::vector<std::string> vyrez(const TMapa &kody, bool zrcadloBokem,
                               bool zrcadloSvisle) {
  int s0 = Sloupcu, s1 = 1, r0 = Radku, r1 = 1;
  for (int s = 1; s <= Sloupcu; ++s)
    for (int r = 1; r <= Radku; ++r)
      if (kody[IndexBunky(s, r)] != KodPrazdna) {
        s0 = std::min(s0, s);
        s1 = std::max(s1, s);
        r0 = std::min(r0, r);
        r1 = std::max(r1, r);
      }
  std::vector<std::string> radky;
  for (int r = r0; r <= r1; ++r) {
    std::string radek;
    for (int s = s0; s <= s1; ++s)
      radek += static_cast<char>(
          '0' + kody[IndexBunky(zrcadloBokem ? s0 + s1 - s : s,
                                zrcadloSvisle ? r0 + r1 - r : r)]);
    radky.push_back(radek);
  }
  return radky;
}

TEST(DodaneLevely, AtLeastFiftyAreNumberedWithoutGaps) {
  const std::vector<TDodanyLevel> levely = dodaneLevely();
  EXPECT_GE(levely.size(), 50u) << Slozka.path().toStdString();
  // Every level file has its place in the numbering: a stray one would be
  // built and installed but never reached by a game.
  const QStringList soubory =
      Slozka.entryList({QStringLiteral("level_*.txt")}, QDir::Files);
  EXPECT_EQ(static_cast<std::size_t>(soubory.size()), levely.size())
      << soubory.join(' ').toStdString();
}

TEST(DodaneLevely, EachIsNamedByItsFirstLineWithItsOwnNumber) {
  const QRegularExpression nazev(
      QStringLiteral("^# Level ([1-9][0-9]*): ([A-Z][-A-Za-z' ]*[A-Za-z])$"));
  std::set<QString> nazvy;
  for (const TDodanyLevel &l : dodaneLevely()) {
    SCOPED_TRACE("level_" + std::to_string(l.cislo) + ".txt");
    const QRegularExpressionMatch shoda = nazev.match(l.prvniRadek);
    ASSERT_TRUE(shoda.hasMatch()) << l.prvniRadek.toStdString();
    EXPECT_EQ(shoda.captured(1).toInt(), l.cislo);
    EXPECT_TRUE(nazvy.insert(shoda.captured(2)).second)
        << "a second level named " << shoda.captured(2).toStdString();
  }
}

// The build refuses such a level too; this says which one it is.
TEST(DodaneLevely, EachHasABrickToBreak) {
  for (const TDodanyLevel &l : dodaneLevely())
    EXPECT_TRUE(std::any_of(l.kody.begin(), l.kody.end(), Rozbitelna))
        << "level " << l.cislo;
}

TEST(DodaneLevely, NoneIsACopyOrAMirrorImageOfAnother) {
  struct TObraz {
    const char *nazev;
    bool bokem;
    bool svisle;
  };
  // Turned both ways is turned half round: a mirror of a mirror.
  const TObraz obrazy[] = {{"a copy", false, false},
                           {"a left-right mirror", true, false},
                           {"a top-bottom mirror", false, true},
                           {"turned half round", true, true}};
  const std::vector<TDodanyLevel> levely = dodaneLevely();
  for (std::size_t a = 0; a < levely.size(); ++a)
    for (std::size_t b = a + 1; b < levely.size(); ++b)
      for (const TObraz &o : obrazy)
        EXPECT_NE(vyrez(levely[a].kody, false, false),
                  vyrez(levely[b].kody, o.bokem, o.svisle))
            << "level " << levely[b].cislo << " is " << o.nazev << " of level "
            << levely[a].cislo;
}

} // namespace
