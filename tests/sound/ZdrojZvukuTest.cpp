// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/ZdrojZvuku.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Effect i is (i + 1) * 10 samples of the value (i + 1) * 10.
std::array<std::vector<std::int16_t>, PocetEfektu> zvuky() {
  std::array<std::vector<std::int16_t>, PocetEfektu> z;
  for (int i = 0; i < PocetEfektu; ++i)
    z[static_cast<std::size_t>(i)].assign(
        static_cast<std::size_t>((i + 1) * 10),
        static_cast<std::int16_t>((i + 1) * 10));
  return z;
}

// The output rests once the source says all is silence, and is woken only by
// the first request after it has taken the ones before: a missed wake-up
// would leave an effect unheard, a wake-up per request would cost the
// window's thread a message per bounce.
TEST(ZdrojZvuku, OnlyTheFirstRequestSinceTheLastMixAsksForAWakeUp) {
  TZdrojZvuku zdroj(zvuky());
  std::vector<std::int16_t> v(30, 7);
  EXPECT_FALSE(zdroj.namichej(v.data(), 30)) << "nothing asked for";
  EXPECT_EQ(v, std::vector<std::int16_t>(30, 0)) << "and silence given";

  EXPECT_TRUE(zdroj.zahraj(TEfekt::Stena));
  EXPECT_FALSE(zdroj.zahraj(TEfekt::Plosina)) << "a wake-up is on its way";
  EXPECT_FALSE(zdroj.zahraj(TEfekt::Stena));
  EXPECT_TRUE(zdroj.namichej(v.data(), 5));
  EXPECT_EQ(v[0], 10 + 20) << "both started, each once";
  EXPECT_TRUE(zdroj.zahraj(TEfekt::Stena)) << "taken: the next one wakes";
  EXPECT_TRUE(zdroj.namichej(v.data(), 30));
  EXPECT_EQ(v[9], 10 + 20) << "the wall again from its beginning";
  EXPECT_EQ(v[14], 20) << "the paddle's last sample";
  EXPECT_EQ(v[15], 0);
  EXPECT_FALSE(zdroj.namichej(v.data(), 5)) << "all played: rest";
}

TEST(ZdrojZvuku, SilencingStopsWhatPlaysAndVolumeIsBounded) {
  TZdrojZvuku zdroj(zvuky());
  std::vector<std::int16_t> v(5);
  zdroj.setHlasitost(50);
  zdroj.zahraj(TEfekt::Vyhra); // 90 samples of 90
  EXPECT_TRUE(zdroj.namichej(v.data(), 5));
  EXPECT_EQ(v[4], 45);
  EXPECT_TRUE(zdroj.ztlum());
  EXPECT_FALSE(zdroj.namichej(v.data(), 5));
  EXPECT_EQ(v[0], 0);

  for (const auto &[procent, ulozeno] :
       {std::pair{-5, 0}, std::pair{250, 100}, std::pair{75, 75}}) {
    zdroj.setHlasitost(procent);
    EXPECT_EQ(zdroj.hlasitost(), ulozeno) << procent;
  }
}

} // namespace
