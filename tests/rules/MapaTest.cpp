// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Mapa.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Cihlobij;

// Checks which grids LzeDohrat calls clearable. Each case lists only its filled cells, the test
// body writes them into a zeroed map, and the answer is compared with the one expected.
struct TPripad {
  std::string nazev;
  std::vector<std::pair<int, std::int32_t>> kody; // record, code; others empty
  bool lzeDohrat;
};

class LzeDohratTest : public testing::TestWithParam<TPripad> {};

} // namespace

TEST_P(LzeDohratTest, OnlyALevelWithABrickToBreakCanBeCleared) {
  TMapa mapa{};
  // The record is a plain index from 0, so PocetBunek - 1 is the last cell; cells not listed stay
  // 0.
  for (const auto &[zaznam, kod] : GetParam().kody)
    mapa[zaznam] = kod;
  EXPECT_EQ(LzeDohrat(mapa), GetParam().lzeDohrat);
}

INSTANTIATE_TEST_SUITE_P(
    , LzeDohratTest,
    testing::Values(
        TPripad{"EmptyGrid", {}, false},
        TPripad{"OnlyIndestructibleBricks",
                {{0, KodNeznicitelna}, {PocetBunek - 1, KodNeznicitelna}},
                false},
        TPripad{"OnlyCodesNoBrickHas", {{5, -1}, {6, 6}, {7, 255}}, false},
        TPripad{"OneBrickOfOneHit", {{IndexBunky(8, 9), 1}}, true},
        TPripad{"OneBrickOfTwoHits", {{IndexBunky(1, 17), 2}}, true},
        TPripad{"OneBrickOfThreeHits", {{IndexBunky(16, 1), 3}}, true},
        TPripad{"ABrickOfFourHitsInTheLastRecord",
                {{PocetBunek - 1, KodCtyriRany}},
                true},
        TPripad{"ABreakableBrickAmongIndestructibleOnes",
                {{0, KodNeznicitelna}, {1, 1}, {2, KodNeznicitelna}},
                true}),
    [](const testing::TestParamInfo<TPripad> &info) {
      // GoogleTest builds the test's name from this, so names must be unique and hold only
      // letters, digits and underscores.
      return info.param.nazev;
    });
