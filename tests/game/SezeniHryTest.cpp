// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"
#include "game/OknoNaZkousku.h"

#include "game/SezeniHry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// Hears the events as the sound does.
class TUsiNaZkousku : public TPosluchacUdalosti {
public:
  void udalosti(const TUdalosti &u) override {
    slyseno.insert(slyseno.end(), u.begin(), u.end());
  }

  std::vector<TUdalost> slyseno;
};

// A player who answers no to everything.
class TOtazkyNaZkousku : public TOtazkyHrace {
public:
  bool Pokracovat(int, int) override { return false; }
  std::optional<QString> Jmeno(int, const QString &) override { return {}; }
  void UkazNejlepsi(const TNejlepsiSkore &, std::optional<int>) override {}
  void ZpetDoEditoru() override {}
};

} // namespace

// The sound is told by the session itself, not through the window: every
// event of the game played and of a record watched, as the window hears them.
TEST(SezeniHry, TheSoundHearsEveryEventOfTheGamePlayedAndOfARecordWatched) {
  TDataHry data;
  data.zapisLevel(1, Mapa({"1111111111111111", "2222222222222222"}));
  TOknoNaZkousku okno;
  TUsiNaZkousku usi;
  TOtazkyNaZkousku otazky;
  TSouboryHrace soubory;
  QString chyba;
  const std::unique_ptr<TSezeniHry> sezeni =
      TSezeniHry::Vytvor(okno, otazky, {data.levely(), soubory, usi}, chyba);
  ASSERT_TRUE(sezeni) << chyba.toStdString();
  okno.hra = &sezeni->hra();
  std::chrono::nanoseconds ted{0};
  sezeni->hra().setHodiny([&] { return ted; });
  sezeni->prehravac().setHodiny([&] { return ted; });
  const auto hraj = [&](auto &&tik) {
    for (int i = 0; i < 2000; ++i) {
      ted += std::chrono::milliseconds(20);
      tik();
    }
  };

  sezeni->NovaHra(1);
  sezeni->Rozjed();
  hraj([&] { sezeni->hra().Tik(); });
  const std::size_t zHry = okno.vsechnyUdalosti.size();
  EXPECT_GT(zHry, 1u) << "the game played hit something";
  ASSERT_NE(sezeni->hra().zaznam(), nullptr);

  const TVysledek<void> hraje = sezeni->Prehraj(*sezeni->hra().zaznam());
  ASSERT_TRUE(hraje) << hraje.chyba().text.toStdString();
  hraj([&] { sezeni->prehravac().Tik(); });
  EXPECT_GT(okno.vsechnyUdalosti.size(), zHry)
      << "the record watched plays its game again, events and all";
  EXPECT_EQ(usi.slyseno, okno.vsechnyUdalosti);
}
