// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded pointer stream over every level it was recorded on, played by
// the rules alone, gives the step trace recorded from the whole game.

#include "rules/Partie.h"
#include "rules/ZdrojLevelu.h"
#include "tests/rules/OtiskKroku.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Plays recorded pointer moves through the rules and checks that the game passes through the same
// states as in the recording. Levels, moves, expected hashes and picture sizes are read from the
// source tree. For each level a new TPartie is stepped, its state is folded into a running hash,
// and the hash is noted at fixed intervals. The noted hashes must match the recorded ones in
// number and value.
const fs::path Zdroje = CIHLOBIJ_ZDROJE;

// The levels of the recording, kept beside it as the shipped ones were then,
// from their readable grids: '#' lines, then 17 rows of 16 cells, '.' empty,
// a digit its code.
class TLevelyStopy : public TZdrojLevelu {
public:
  // Reads level_1.txt, level_2.txt and so on until one does not open, so a gap in the numbers
  // hides the levels after it.
  TLevelyStopy() {
    for (int cislo = 1;; ++cislo) {
      std::ifstream text(Zdroje / "tests" / "game" / "stopa" /
                         ("level_" + std::to_string(cislo) + ".txt"));
      if (!text)
        break;
      TMapa mapa{};
      int radek = 0;
      for (std::string r; std::getline(text, r);) {
        if (r.empty() || r[0] == '#')
          continue;
        // A short row leaves its remaining cells empty, and characters beyond the last column are
        // ignored.
        for (int s = 0; s < Cihlobij::Sloupcu && s < int(r.size()); ++s)
          mapa[Cihlobij::IndexBunky(s + 1, radek + 1)] =
              r[s] == '.' ? 0 : r[s] - '0';
        ++radek;
      }
      levely_.push_back(mapa);
    }
  }
  int pocet() const { return int(levely_.size()); }
  bool Existuje(int level) const override {
    return level >= 1 && level <= pocet();
  }
  std::optional<TMapa> Nacti(int level) override {
    if (!Existuje(level))
      return std::nullopt;
    return levely_[level - 1];
  }

private:
  std::vector<TMapa> levely_;
};

// A picture's width and height from its BMP header.
std::pair<int, int> rozmer(const char *obrazek) {
  std::ifstream bmp(Zdroje / "data" / "images" / obrazek, std::ios::binary);
  // Zeroed, so a picture that cannot be read gives 0 by 0. The 26 bytes reach just past the
  // height, four bytes at offset 22.
  unsigned char h[26] = {};
  bmp.read(reinterpret_cast<char *>(h), sizeof h);
  const auto cislo = [&h](int i) {
    // Puts the little-endian bytes together by hand, so the byte order of the machine does not
    // matter.
    return std::int32_t(std::uint32_t(h[i]) | std::uint32_t(h[i + 1]) << 8 |
                        std::uint32_t(h[i + 2]) << 16 |
                        std::uint32_t(h[i + 3]) << 24);
  };
  // A BMP stored from the top row down has a negative height.
  return {cislo(18), std::abs(cislo(22))};
}

// A pointer position to apply just before the given step; steps count from 1 on each level.
struct TPohyb {
  long krok;
  int x;
  int y;
};

TEST(StopaPravidel, TheRecordedPointerStreamGivesTheRecordedTraceOnEveryLevel) {
  TLevelyStopy levely;
  // Without this, missing level files would leave the loop below with nothing to check.
  ASSERT_GE(levely.pocet(), 10);
  const auto [sirkaMicku, vyskaMicku] = rozmer("micek.bmp");
  const auto [sirkaPlosiny, vyskaPlosiny] = rozmer("plosina.bmp");

  std::map<int, std::vector<TPohyb>> pohyby;
  std::ifstream zaznam(Zdroje / "tests" / "game" / "stopa" / "pohyby.txt");
  ASSERT_TRUE(zaznam);
  for (int level; zaznam >> level;) {
    TPohyb p{};
    zaznam >> p.krok >> p.x >> p.y;
    pohyby[level].push_back(p);
  }
  std::map<int, std::vector<std::string>> ocekavane;
  std::ifstream stopa(Zdroje / "tests" / "game" / "stopa" / "stopa.txt");
  for (int level; stopa >> level;)
    stopa >> ocekavane[level].emplace_back();
  // Also catches a trace file that did not open, which would leave the map empty.
  ASSERT_EQ(int(ocekavane.size()), levely.pocet());

  for (int level = 1; level <= levely.pocet(); ++level) {
    TPartie partie(sirkaMicku, vyskaMicku, sirkaPlosiny, vyskaPlosiny);
    partie.NovaHra(level);
    DodejLevely(partie, levely);
    ASSERT_TRUE(partie.levelVeHre());
    const std::vector<TPohyb> &mysi = pohyby[level];
    auto dalsi = mysi.begin();
    TOtiskKroku otisk;
    std::vector<std::string> body;
    // The hash is never reset within a level, so a point covers every step up to it.
    const auto bod = [&] {
      std::ostringstream hex;
      hex << std::hex << otisk.hodnota();
      body.push_back(hex.str());
    };
    for (long krok = 1; krok <= KrokuNaLevel; ++krok) {
      if (partie.stav() == TStavHry::Konec || partie.stav() == TStavHry::Vyhra)
        break;
      // Needed at the start and again after a lost life or a new level, as each leaves the ball
      // halted.
      if (!partie.bezi())
        partie.Rozjed();
      // The iterator only goes forward, so the moves of a level must be listed in step order;
      // several for one step are applied in file order.
      for (; dalsi != mysi.end() && dalsi->krok == krok; ++dalsi)
        partie.PohybMysi(dalsi->x, dalsi->y);
      partie.Krok();
      DodejLevely(partie, levely);
      const TPole &pole = partie.pole();
      // The order of these values is part of the hash: swapping, adding or removing one would make
      // every recorded trace differ.
      for (const int v :
           {pole.micek().x, pole.micek().y, pole.dx(), pole.dy(),
            pole.plosina().x, partie.skore(), partie.zivoty(), partie.level(),
            pole.zbyvaCihel(), int(partie.stav())})
        otisk.pridej(v);
      if (krok % KrokuNaBod == 0)
        bod();
    }
    // Taken even when the last step already gave a point: 6000 steps make 12 points and this one,
    // 13 in all. A game over after 1200 steps makes 3.
    bod();
    const std::vector<std::string> &cekane = ocekavane[level];
    ASSERT_EQ(body.size(), cekane.size()) << "level " << level;
    // As the hash accumulates, the first differing point shows the stretch of steps where play
    // parted.
    for (std::size_t i = 0; i < body.size(); ++i)
      ASSERT_EQ(body[i], cekane[i])
          << "level " << level << ": the trace parts from the recording "
          << "within steps " << i * KrokuNaBod << " to "
          << (i + 1) * KrokuNaBod;
  }
}

} // namespace
