// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile data folders: each start of a game runs in a child process bounded
// in time and memory, so a hang or a memory blow-up fails instead of stalling.

#include "Omezene.h"
#include "Pripravky.h"
#include "game/OknoNaZkousku.h"

#include "game/Hra.h"
#include "tests/autopilot/Krokovac.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Starts a game and, if asked, clears level 1's one brick with a ball step
// from below; then tells what the player was shown.
std::string hraj(const TUlozisteLevelu &levely, bool dalsiLevel) {
  // Declared before the game, so it is destroyed after the game that was given it as its listener
  // at creation.
  TOknoNaZkousku okno;
  QString chyba;
  const std::unique_ptr<THra> hra = THra::Vytvor(okno, levely, chyba);
  if (!hra)
    return "start: " + chyba.toStdString();
  // Has to be set before NovaHra(): while it is null, zmena() only counts, so gameOver would stay
  // false and the report would lack its "Game Over".
  okno.hra = hra.get();
  hra->NovaHra();
  // If level 1 itself could not be laid out there is no brick to clear, and the report below
  // already tells what was shown.
  if (dalsiLevel && hra->partie().levelVeHre()) {
    TKrokovac krokovac(*hra);
    hra->Rozjed();
    // The brick in column 3 of row 2 spans x 100 to 150 and y 25 to 50. One step of 4, -4 takes
    // the ball's top left from 94, 52 to 98, 48, so its top is inside the brick and the level is
    // cleared.
    hra->poleKUprave().PolozMicek(94, 52, 4, -4);
    krokovac.Krok();
  }
  // The window lives only in the child process, so all that the parent is to check goes into one
  // string. The joined lists keep the order in which the texts were shown.
  return "level " + std::to_string(hra->partie().level()) +
         "; zpravy: " + okno.zpravy.join(" | ").toStdString() +
         "; chyby: " + okno.chyby.join(" | ").toStdString() +
         (okno.gameOver ? "; Game Over" : "");
}

// One way of spoiling a good data folder and what the player must then be told.
struct NepratelskaData {
  // Also the suffix of the test's name, so it must be unique and made only of letters and digits.
  const char *nazev;
  // Runs in the parent before the child starts, on a folder whose level 1 is already written; it
  // may replace that level too.
  std::function<void(TDataHry &)> priprav;
  bool dalsiLevel; // the level after a cleared level 1, not level 1 at Start
  // Each part is searched for on its own, so the texts may stop short of a whole message. One that
  // starts with "level 1; zpravy: " also pins the message as the first one shown.
  std::vector<const char *> ukazano; // each part of what the player is shown
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// NepratelskaData. Without it a failure would print the struct's raw bytes.
void PrintTo(const NepratelskaData &p, std::ostream *os) { *os << p.nazev; }

class NepratelskaDataHry : public ::testing::TestWithParam<NepratelskaData> {};

// The folder is spoiled in the parent, then the whole game runs in the child. Only the child's
// text comes back, so a refusal is judged by the words the player would read.
TEST_P(NepratelskaDataHry, AreRefusedInBoundedTimeAndMemoryNamingWhatIsWrong) {
  const NepratelskaData &p = GetParam();
  TDataHry data;
  // A single brick, so that one hit is enough to move on to level 2.
  data.zapisLevel(1, Mapa({"", "..1"}));
  p.priprav(data);

  const TPotomek potomek =
      VOmezenemPotomku([&] { return hraj(data.levely(), p.dalsiLevel); });

  // Stops here if the child did not finish, since its output would then prove nothing; proc tells
  // why.
  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  for (const char *cast : p.ukazano)
    EXPECT_NE(potomek.vystup.find(cast), std::string::npos)
        << "expected \"" << cast << "\" in: " << potomek.vystup;
}

// Puts the given bytes in place of a file of the folder; the path is relative to the folder.
void nahrad(TDataHry &data, const char *relativni, const QByteArray &obsah) {
  data.smaz(QString::fromUtf8(relativni));
  data.zapisSoubor(QString::fromUtf8(relativni), obsah);
}

// Opening a FIFO for reading waits until somebody opens it for writing, and here nobody does, so a
// game that simply opened the path would hang. The old file goes first because a FIFO cannot be
// made over an existing path.
void fifo(TDataHry &data, const char *relativni) {
  data.smaz(QString::fromUtf8(relativni));
  VytvorFifo(data.cesta(QString::fromUtf8(relativni)));
}

// The picture itself is valid, so only its size can be the reason for a refusal.
void obrazek(TDataHry &data, const char *relativni, QSize velikost) {
  data.zapisObrazek(QString::fromUtf8(relativni), velikost, Qt::white);
}

// A bad level is met by a game already created, which shows a message and ends in Game Over; a bad
// picture stops THra::Vytvor, so those cases need no second level. The size cases mostly lie one
// pixel past a limit; PoleTest.cpp starts games with pictures right at the limits.
INSTANTIATE_TEST_SUITE_P(
    Pripady, NepratelskaDataHry,
    ::testing::Values(
        NepratelskaData{"FifoLevelAtStart",
                        [](TDataHry &d) { fifo(d, "maps/level_1.map"); },
                        false,
                        {"level 1; zpravy: Soubor se nepodarilo otevrit\n",
                         "level_1.map nelze otevrit: neni to bezny soubor;",
                         "Game Over"}},
        NepratelskaData{"FifoAsTheNextLevel",
                        [](TDataHry &d) { fifo(d, "maps/level_2.map"); },
                        true,
                        {"level 2; zpravy: Soubor se nepodarilo otevrit\n",
                         "level_2.map nelze otevrit: neni to bezny soubor;",
                         "Game Over"}},
        NepratelskaData{"FifoPicture",
                        [](TDataHry &d) { fifo(d, "images/micek.bmp"); },
                        false,
                        {"images/micek.bmp nelze otevrit: neni to bezny "
                         "soubor"}},
        NepratelskaData{
            "DevZeroPicture",
            [](TDataHry &d) {
              // The link cannot be made while the picture is still there. Reading /dev/zero never
              // reaches an end, so the path has to be refused for what it leads to, not after
              // reading it.
              d.smaz("images/plosina.bmp");
              ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"),
                                      d.cesta("images/plosina.bmp")));
            },
            false,
            {"images/plosina.bmp nelze otevrit: neni to bezny soubor"}},
        NepratelskaData{"HugeHeaderInASparseFile",
                        [](TDataHry &d) {
                          // Writes the headers alone; the pixels follow as a hole in the file.
                          nahrad(d, "images/micek.bmp",
                                 TBmp{.sirka = 16000, .vyska = 16000}.data());
                          // 54 bytes of headers and 16000 rows of 16000 x 3 = 48000 bytes, a
                          // multiple of 4 that needs no padding. The length thus agrees with the
                          // header, and the refusal must come from the dimensions, not from
                          // missing data.
                          ASSERT_TRUE(
                              QFile::resize(d.cesta("images/micek.bmp"),
                                            54 + qint64{16000} * 48000));
                        },
                        false,
                        {"images/micek.bmp je prilis velky: 16000 x 16000 px"}},
        NepratelskaData{"OverflowHeader",
                        [](TDataHry &d) {
                          // Width x height x bits is about 2 to the power of 78, more than 64 bits
                          // hold. The expected message names the depth, so that is refused before
                          // the dimensions are reckoned with.
                          nahrad(d, "images/micek.bmp",
                                 TBmp{.sirka = 0x7fffffff,
                                      .vyska = 0x7fffffff,
                                      .bitu = 65535}
                                     .data());
                        },
                        false,
                        {"images/micek.bmp ma nepodporovany format: 65535 "
                         "bitu na pixel"}},
        NepratelskaData{"BallTooWide",
                        [](TDataHry &d) {
                          obrazek(d, "images/micek.bmp", {101, 100});
                        },
                        false,
                        {"images/micek.bmp ma 101 x 100 px; micek smi mit "
                         "nejvyse 100 x 20 px."}},
        // Any taller and it could meet the floor with its top still above
        // the line where a ball is lost.
        NepratelskaData{"BallTooTallToBeLost",
                        [](TDataHry &d) {
                          obrazek(d, "images/micek.bmp", {10, 21});
                        },
                        false,
                        {"images/micek.bmp ma 10 x 21 px; micek smi mit "
                         "nejvyse 100 x 20 px."}},
        NepratelskaData{"BallFarTooLarge",
                        [](TDataHry &d) {
                          obrazek(d, "images/micek.bmp", {900, 700});
                        },
                        false,
                        {"images/micek.bmp ma 900 x 700 px"}},
        NepratelskaData{"PaddleTooNarrowForItsFifths",
                        [](TDataHry &d) {
                          // Four pixels cannot give five parts of at least one pixel each; 5 is
                          // the narrowest width taken.
                          obrazek(d, "images/plosina.bmp", {4, 20});
                        },
                        false,
                        {"images/plosina.bmp ma 4 x 20 px; plosina musi byt "
                         "siroka 5 az 790 px a vysoka nejvyse 50 px."}},
        NepratelskaData{"PaddleTooWide",
                        [](TDataHry &d) {
                          obrazek(d, "images/plosina.bmp", {791, 20});
                        },
                        false,
                        {"images/plosina.bmp ma 791 x 20 px"}},
        NepratelskaData{"PaddleTooTall",
                        [](TDataHry &d) {
                          // The paddle's top stands at y 550, so a height of 50 ends at 600 and 51
                          // would reach past it.
                          obrazek(d, "images/plosina.bmp", {100, 51});
                        },
                        false,
                        {"images/plosina.bmp ma 100 x 51 px"}}),
    [](const auto &info) { return std::string(info.param.nazev); });

} // namespace
