// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/JmenoHrace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how a typed player name becomes the stored one: outer spaces go, a blank name gets a
// default, and the rest is cut to forty characters as a reader sees them. Each table row gives an
// input with its exact expected result, and the one parameterised test runs them all. Repeated
// text lets a row land right beside the limit.
QString krat(const char *text, int kolikrat) {
  return QString::fromUtf8(text).repeated(kolikrat);
}

struct Jmeno {
  const char *nazev;
  QString zadane;
  QString ulozene;
};

class OcisteniJmena : public ::testing::TestWithParam<Jmeno> {};

TEST_P(OcisteniJmena, KeepsAtMostFortyCharactersAsSeenNeverSplittingOne) {
  const Jmeno &p = GetParam();
  const QString jmeno = JmenoHrace::Ocisti(p.zadane);
  EXPECT_EQ(jmeno, p.ulozene) << jmeno.toStdString();
  // Half an emoji would turn into a replacement mark in the file.
  EXPECT_EQ(QString::fromUtf8(jmeno.toUtf8()), jmeno);
}

// In the last row the fortieth character is a space, so the cut alone would leave one at the end;
// 39 letters remain.
INSTANTIATE_TEST_SUITE_P(
    Pripady, OcisteniJmena,
    ::testing::Values(
        Jmeno{"Short", " Alena ", "Alena"},
        Jmeno{"EmptyIsThePlayer", "   ", QString::fromUtf8("Hráč")},
        Jmeno{"FortyExactly", krat("a", 40), krat("a", 40)},
        Jmeno{"FortyOneLosesTheLast", krat("a", 41), krat("a", 40)},
        Jmeno{"EmojiFortiethStaysWhole", krat("a", 39) + krat("😀", 2),
              krat("a", 39) + krat("😀", 1)},
        Jmeno{"EmojiFortyFirstGoesWhole", krat("a", 40) + krat("😀", 1),
              krat("a", 40)},
        Jmeno{"AccentsStayWithTheirLetter", krat("e\xcc\x81", 41),
              krat("e\xcc\x81", 40)},
        Jmeno{"FlagsStayWhole", krat("🇨🇿", 41), krat("🇨🇿", 40)},
        Jmeno{"JoinedEmojiStaysWhole",
              krat("a", 39) + krat("👨‍👩‍👧", 2),
              krat("a", 39) + krat("👨‍👩‍👧", 1)},
        Jmeno{"NoSpaceLeftAtTheCut", krat("a", 39) + "  b", krat("a", 39)}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
