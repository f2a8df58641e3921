// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Smes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each effect a run of one value, its number plus one times 10, so a mix
// shows which effects sound: effect i lasts (i + 1) * 10 samples.
class Smes : public ::testing::Test {
protected:
  Smes() {
    for (int i = 0; i < PocetEfektu; ++i)
      zvuky[static_cast<std::size_t>(i)].assign(
          static_cast<std::size_t>((i + 1) * 10),
          static_cast<std::int16_t>((i + 1) * 10));
  }
  // Mixes the next samples into a buffer of its own; successive calls continue where the last one
  // ended. The volume is in percent.
  std::vector<std::int16_t> michej(int pocet, int hlasitost = 100) {
    std::vector<std::int16_t> v(static_cast<std::size_t>(pocet));
    smes.namichej(v.data(), pocet, hlasitost);
    return v;
  }
  // Declared before the mixer, which is built on it. The samples are filled in or changed after
  // that and are still heard, so the mixer reads these very arrays.
  std::array<std::vector<std::int16_t>, PocetEfektu> zvuky;
  TSmes smes{zvuky};
};

TEST_F(Smes, AnEffectPlaysToItsEndThenSilence) {
  smes.zahraj(TEfekt::Stena); // 10 samples of 10
  const std::vector<std::int16_t> v = michej(12);
  EXPECT_EQ(v, (std::vector<std::int16_t>{10, 10, 10, 10, 10, 10, 10, 10, 10,
                                          10, 0, 0}));
  EXPECT_FALSE(smes.hraje());
}

TEST_F(Smes, AnEffectStartedAgainRestartsInsteadOfStacking) {
  smes.zahraj(TEfekt::Plosina); // 20 samples of 20
  // Plays 15 of the 20 samples. Without a restart only 5 would be left and v[19] below would be
  // silent.
  michej(15);
  for (int i = 0; i < 50; ++i)
    smes.zahraj(TEfekt::Plosina);
  EXPECT_EQ(smes.hlasu(), 1);
  const std::vector<std::int16_t> v = michej(21);
  EXPECT_EQ(v[0], 20) << "one voice, not fifty";
  EXPECT_EQ(v[19], 20) << "from its beginning again";
  EXPECT_EQ(v[20], 0);
}

TEST_F(Smes, VoicesAreBoundedAndANewEffectTakesTheOneNearestItsEnd) {
  for (int i = 0; i < TSmes::Hlasu; ++i)
    smes.zahraj(static_cast<TEfekt>(i + 2)); // 30, 40, 50, 60 samples
  // The mix is the plain sum of the voices, here 180. It also moves each voice on by one sample,
  // leaving 29, 39, 49 and 59.
  EXPECT_EQ(michej(1)[0], 30 + 40 + 50 + 60);
  // With all voices taken, the one with 29 samples left gives way, and the sum becomes 240.
  smes.zahraj(TEfekt::Vyhra); // 90 samples of 90, instead of the 30
  EXPECT_EQ(smes.hlasu(), TSmes::Hlasu);
  EXPECT_EQ(michej(1)[0], 40 + 50 + 60 + 90);
}

TEST_F(Smes, VolumeScalesAndTheSumIsClippedNotWrapped) {
  smes.zahraj(TEfekt::Vyhra);
  EXPECT_EQ(michej(1, 50)[0], 45);
  EXPECT_EQ(michej(1, 0)[0], 0);
  // Filled in place, so the lengths stay as they were and only the loudness changes.
  for (auto &zvuk : zvuky)
    std::fill(zvuk.begin(), zvuk.end(), std::int16_t{30000});
  smes.zastav();
  smes.zahraj(TEfekt::Stena);
  smes.zahraj(TEfekt::Plosina);
  // 30000 + 30000 is 60000, which wrapped to 16 bits would come out as a negative sample.
  EXPECT_EQ(michej(1)[0], 32767);
  for (auto &zvuk : zvuky)
    std::fill(zvuk.begin(), zvuk.end(), std::int16_t{-30000});
  // The lower limit mirrors the upper one: -60000 becomes -32767, not -32768.
  EXPECT_EQ(michej(1)[0], -32767);
}

TEST_F(Smes, AnEffectWithoutSamplesIsSkippedAndStopSilencesAll) {
  // An effect with no samples must not take a voice, or the mixer would report that it plays.
  zvuky[0].clear();
  smes.zahraj(TEfekt::Stena);
  EXPECT_FALSE(smes.hraje());
  smes.zahraj(TEfekt::Vyhra);
  smes.zastav();
  EXPECT_FALSE(smes.hraje());
  EXPECT_EQ(michej(1)[0], 0);
}

} // namespace
