// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TextLevelu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Empty grid rows, each ended by a line feed.
std::string radky(int pocet) {
  std::string text;
  for (int i = 0; i < pocet; ++i)
    text += "................\n";
  return text;
}

// Puts a carriage return before each line feed, so the same text can be read with both line
// endings and must give the same cells and columns.
std::string sCrLf(const std::string &text) {
  std::string vysledek;
  for (char znak : text)
    vysledek += znak == '\n' ? std::string("\r\n") : std::string(1, znak);
  return vysledek;
}

// Bricks in the four corners and one in the middle, under two comment lines.
const std::string rohy = "# Level 7: Rohy\n"
                         "# 1 vlevo nahore, 5 vpravo nahore\n"
                         "1..............5\n" +
                         radky(7) + ".......3........\n" + radky(7) +
                         "2..............4\n";

struct PripadTextu {
  const char *nazev;
  std::string text;
  TChybaMrizky chyba;
  // For a row of wrong length the column is the first one missing or in excess: 16 for 15
  // characters, 17 for 17. For too few rows the place is the start of the line after the last, so
  // one comment and 16 rows give 18:1.
  int radek = 0, sloupec = 0;
  const char *vPopisu = ""; // what the error must say besides the place
};

class CteniTextu : public ::testing::TestWithParam<PripadTextu> {};

TEST_P(CteniTextu, AcceptsWholeGridsAndPointsAtTheFirstFault) {
  const PripadTextu &p = GetParam();

  const TNactenaMrizka mrizka =
      TextLevelu::Cti(p.text, QStringLiteral("level_7.txt"));

  EXPECT_EQ(mrizka.chyba, p.chyba) << mrizka.popis.toStdString();
  EXPECT_EQ(mrizka.radek, p.radek);
  EXPECT_EQ(mrizka.sloupec, p.sloupec);
  if (p.chyba == TChybaMrizky::Zadna) {
    EXPECT_TRUE(mrizka.popis.isEmpty()) << mrizka.popis.toStdString();
  } else {
    // The message must begin with the place, as in "level_7.txt:5:7: ". The name is handed to Cti
    // beside the text.
    const QString misto =
        QStringLiteral("level_7.txt:%1:%2: ").arg(p.radek).arg(p.sloupec);
    EXPECT_TRUE(mrizka.popis.startsWith(misto)) << mrizka.popis.toStdString();
    EXPECT_TRUE(mrizka.popis.contains(QString::fromUtf8(p.vPopisu)))
        << mrizka.popis.toStdString();
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texty, CteniTextu,
    ::testing::Values(
        PripadTextu{"Commented", rohy, TChybaMrizky::Zadna},
        PripadTextu{"NoComments", radky(16) + "...4............\n", TChybaMrizky::Zadna},
        PripadTextu{"NoLastLineEnd", radky(16) + "...4............", TChybaMrizky::Zadna},
        PripadTextu{"CrLf", sCrLf(rohy), TChybaMrizky::Zadna},
        PripadTextu{"WrongCharacter", "# a\n# b\n" + radky(2) + "......x.........\n" + radky(14),
                    TChybaMrizky::SpatnyZnak, 5, 7, "'x'"},
        PripadTextu{"WrongCharacterCrLf", sCrLf("# a\n" + radky(2) + "...............x\n" + radky(14)),
                    TChybaMrizky::SpatnyZnak, 4, 16, "'x'"},
        PripadTextu{"Zero", radky(16) + "0...............\n", TChybaMrizky::SpatnyZnak, 17, 1, "'0'"},
        PripadTextu{"Six", "...............6\n" + radky(16), TChybaMrizky::SpatnyZnak, 1, 16, "'6'"},
        PripadTextu{"NotAscii", radky(1) + "\xc3\xa9..............\n" + radky(15),
                    TChybaMrizky::SpatnyZnak, 2, 1, "\\xc3"},
        PripadTextu{"CommentInsideTheGrid", radky(5) + "#...............\n" + radky(11),
                    TChybaMrizky::SpatnyZnak, 6, 1, "'#'"},
        PripadTextu{"ShortRow", radky(3) + "...............\n" + radky(13),
                    TChybaMrizky::SpatnaDelkaRadku, 4, 16, "15 znaku"},
        PripadTextu{"LongRow", radky(3) + "................1\n" + radky(13),
                    TChybaMrizky::SpatnaDelkaRadku, 4, 17, "17 znaku"},
        PripadTextu{"BlankLineUnderComments", "# a\n\n" + radky(17),
                    TChybaMrizky::SpatnaDelkaRadku, 2, 1, "0 znaku"},
        PripadTextu{"TooFewRows", "# a\n" + radky(16), TChybaMrizky::MaloRadku, 18, 1, "po 16 radcich"},
        PripadTextu{"Empty", "", TChybaMrizky::MaloRadku, 1, 1, "po 0 radcich"},
        PripadTextu{"TooManyRows", radky(18), TChybaMrizky::MocRadku, 18, 1, "radek navic"},
        PripadTextu{"BlankLineAtTheEnd", radky(17) + "\n", TChybaMrizky::MocRadku, 18, 1, "radek navic"}),
    [](const auto &info) { return std::string(info.param.nazev); });
// clang-format on

TEST(CteniTextu, PutsRowsTopDownIntoColumnMajorRecords) {
  // A cell's index is (column - 1) * 17 + (row - 1), so column 8, row 9 is 7 * 17 + 8 = 127 and
  // column 16, row 17 is 271. The cells not set here stay 0, so a code read into a wrong place
  // fails the comparison as well.
  TMapa cekane{};
  cekane[0] = 1;            // column 1, row 1
  cekane[15 * 17] = 5;      // column 16, row 1
  cekane[16] = 2;           // column 1, row 17
  cekane[15 * 17 + 16] = 4; // column 16, row 17
  cekane[7 * 17 + 8] = 3;   // column 8, row 9

  EXPECT_EQ(TextLevelu::Cti(rohy, QStringLiteral("a")).kody, cekane);
  EXPECT_EQ(TextLevelu::Cti(sCrLf(rohy), QStringLiteral("a")).kody, cekane);
}

} // namespace
