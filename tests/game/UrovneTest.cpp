// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"

#include "game/Hra.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/Autopilot.h"

#include <QDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// About ten times the longest shipped level; a ball caught for ever in a
// loop between indestructible bricks runs into it.
constexpr long MezKroku = 500'000;

TEST(DodaneUrovne, EveryShippedLevelIsClearedByAutoplay) {
  const QStringList soubory =
      QDir(TUlozisteLevelu::SlozkaDodanych())
          .entryList({QStringLiteral("level_*.map")}, QDir::Files);
  ASSERT_GE(soubory.size(), 10)
      << "shipped levels in "
      << TUlozisteLevelu::SlozkaDodanych().toStdString();
  for (int level = 1; level <= soubory.size(); ++level) {
    ASSERT_TRUE(QFile::exists(TUlozisteLevelu::Soubor(level)))
        << "levels are numbered without gaps; missing " << level;
    TOknoNaZkousku okno;
    QString chyba;
    auto hra = THra::Vytvor(okno, chyba);
    ASSERT_TRUE(hra) << chyba.toStdString();
    okno.hra = hra.get();
    hra->NovaHra(level);
    ASSERT_TRUE(hra->partie().levelVeHre())
        << okno.chyby.join(' ').toStdString();
    ASSERT_EQ(hra->partie().level(), level);
    TAutopilot autopilot(*hra, static_cast<std::uint32_t>(level));

    const long kroku = autopilot.DohrajLevel(MezKroku);

    EXPECT_GT(kroku, 0) << "level " << level
                        << " not cleared: " << hra->partie().pole().zbyvaCihel()
                        << " bricks left, " << hra->partie().zivoty()
                        << " lives";
    std::cout << "level " << level << ": " << kroku << " steps, "
              << 3 - hra->partie().zivoty() << " balls lost\n";
  }
}

} // namespace
