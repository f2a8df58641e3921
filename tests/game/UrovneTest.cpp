// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"
#include "game/OknoNaZkousku.h"

#include "game/Hra.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/Autopilot.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

// Steps any shipped level must be cleared within. The most the autopilot
// took on any level, over the nine seeds cihlobij_obtiznost_levelu plays,
// was 92 022 (Bunker, the last); the bound allows well over twice that, so a
// level only fails when its ball wanders far longer than any level does, as
// one caught in a loop between indestructible bricks would, for ever.
constexpr long MezKroku = 250'000;

TEST(DodaneUrovne, EveryShippedLevelIsClearedByAutoplay) {
  const TUlozisteLevelu levely = LevelyProgramu();
  const QStringList soubory =
      QDir(levely.SlozkaDodanych())
          .entryList({QStringLiteral("level_*.map")}, QDir::Files);
  ASSERT_GE(soubory.size(), 50)
      << "shipped levels in " << levely.SlozkaDodanych().toStdString();
  long celkem = 0;
  for (int level = 1; level <= soubory.size(); ++level) {
    ASSERT_TRUE(QFile::exists(levely.Soubor(level)))
        << "levels are numbered without gaps; missing " << level;
    TOknoNaZkousku okno;
    QString chyba;
    auto hra = THra::Vytvor(okno, levely, chyba);
    ASSERT_TRUE(hra) << chyba.toStdString();
    okno.hra = hra.get();
    hra->NovaHra(level);
    ASSERT_TRUE(hra->partie().levelVeHre())
        << okno.chyby.join(' ').toStdString();
    ASSERT_EQ(hra->partie().level(), level);
    TAutopilot autopilot(*hra, static_cast<std::uint32_t>(level));

    const long kroku = autopilot.DohrajLevel(MezKroku);

    EXPECT_GT(kroku, 0) << "level " << level << " not cleared within "
                        << MezKroku
                        << " steps: " << hra->partie().pole().zbyvaCihel()
                        << " bricks left, " << hra->partie().zivoty()
                        << " lives";
    std::cout << "level " << level << ": " << kroku << " steps, "
              << 3 - hra->partie().zivoty() << " balls lost\n";
    celkem += std::max(kroku, 0L);
  }
  std::cout << "all levels: " << celkem << " steps\n";
}

} // namespace
