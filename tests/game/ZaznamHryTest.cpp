// SPDX-License-Identifier: GPL-3.0-or-later
// A game's record, written and read back, replays by the rules alone to the
// very game that was played: ball, paddle, bricks, score, lives and state.

#include "Pripravky.h"
#include "game/OknoNaZkousku.h"
#include "player/DuvodTextem.h"

#include "game/Hra.h"
#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/PrehranyZaznam.h"
#include "rules/Rychlost.h"
#include "storage/UlozisteLevelu.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/DlouhyZaznam.h"
#include "tests/autopilot/Krokovac.h"
#include "tests/autopilot/PohybyStopy.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <utility>

namespace {

const QString SlozkaStopy = QStringLiteral(CIHLOBIJ_SLOZKA_STOPY);

int pocetLevelu() {
  return static_cast<int>(
      QDir(LevelyProgramu().SlozkaDodanych())
          .entryList({QStringLiteral("level_*.map")}, QDir::Files)
          .size());
}

// Written to bytes and read back, as a file would be.
TZaznam pres(const TZaznam &zaznam) {
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(zaznam);
  FormatZaznamu::TPrecteno precteno =
      FormatZaznamu::Precti(bajty.data(), bajty.size());
  EXPECT_TRUE(precteno.zaznam) << Duvod(precteno.chyba);
  return precteno.zaznam ? *precteno.zaznam : TZaznam{};
}

// Everything a step can change, to compare two games by.
std::vector<int> stav(const TPartie &partie) {
  const TPole &pole = partie.pole();
  std::vector<int> v{pole.micek().x,    pole.micek().y,
                     pole.dx(),         pole.dy(),
                     pole.plosina().x,  partie.skore(),
                     partie.zivoty(),   partie.level(),
                     pole.zbyvaCihel(), static_cast<int>(partie.stav())};
  for (int s = 1; s <= Cihlobij::Sloupcu; ++s)
    for (int r = 1; r <= Cihlobij::Radku; ++r)
      v.push_back(pole.bunka(s, r).zasahy);
  return v;
}

// Where the game stands, as a halted game would be resumed: the ball halts
// between steps, so a game in Ceka is compared as the replay leaves it
// (running, set going again by its next step).
void ocekavejStejnouHru(const THra &hra, const TZaznam &zaznam) {
  TPrehraniZaznamu prehrani(zaznam);
  prehrani.Zacni();
  while (prehrani.Krok()) {
  }
  ASSERT_EQ(Duvod(prehrani.chyba()), "");
  ASSERT_EQ(prehrani.krok(), static_cast<long>(zaznam.pocetKroku()));
  std::vector<int> ocekavany = stav(hra.partie());
  std::vector<int> prehrany = stav(prehrani.partie());
  // A paused game is running as far as its record knows.
  if (hra.partie().stav() == TStavHry::Pozastavena)
    ocekavany[9] = static_cast<int>(TStavHry::Bezi);
  EXPECT_EQ(prehrany, ocekavany);
  const TOvereniZaznamu overeni = OverZaznam(zaznam);
  EXPECT_TRUE(overeni.souhlasi) << Duvod(overeni.duvod);
}

struct THraSeZaznamem {
  TUlozisteLevelu levely;
  TOknoNaZkousku okno;
  std::unique_ptr<THra> hra;

  // Over the program's levels unless given others.
  explicit THraSeZaznamem(int level, TUlozisteLevelu ulozene = LevelyProgramu())
      : levely(std::move(ulozene)) {
    QString chyba;
    hra = THra::Vytvor(okno, levely, chyba);
    EXPECT_TRUE(hra) << chyba.toStdString();
    okno.hra = hra.get();
    hra->NovaHra(level);
  }
};

TEST(ZaznamHry, EveryShippedLevelPlayedByAutoplayReplaysToTheSameGame) {
  const int levelu = pocetLevelu();
  ASSERT_GE(levelu, 10);
  for (int level = 1; level <= levelu; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    THraSeZaznamem h(level);
    TKrokovac krokovac(*h.hra);
    TAutopilot autopilot(*h.hra, static_cast<std::uint32_t>(level));
    autopilot.setMinoutKazdy(7);
    for (int krok = 0; krok < 20'000 && h.hra->partie().levelVeHre(); ++krok) {
      if (!h.hra->partie().bezi())
        h.hra->Rozjed();
      autopilot.Rid();
      krokovac.Krok();
    }
    ASSERT_TRUE(h.hra->zaznam());
    EXPECT_EQ(h.hra->zaznam()->hlavicka().prvniLevel, level);
    ocekavejStejnouHru(*h.hra, pres(*h.hra->zaznam()));
  }
}

// The pointer stream of the step trace: moves over the ball, the paddle, the
// top-left cell and outside the field, which the paddle must not follow.
TEST(ZaznamHry, TheRecordedPointerStreamReplaysToTheSameGameOnEveryLevel) {
  std::multimap<std::pair<int, long>, std::pair<int, int>> pohyby;
  for (const TPohybStopy &p : NactiPohybyStopy(
           QDir(SlozkaStopy).filePath(QStringLiteral("pohyby.txt"))))
    pohyby.emplace(std::pair{p.level, p.krok}, std::pair{p.x, p.y});
  ASSERT_FALSE(pohyby.empty());

  for (int level = 1; level <= pocetLevelu(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    THraSeZaznamem h(level);
    TKrokovac krokovac(*h.hra);
    for (long k = 1; k <= 6000 && h.hra->partie().levelVeHre(); ++k) {
      if (!h.hra->partie().bezi())
        h.hra->Rozjed();
      const auto [od, po] = pohyby.equal_range({level, k});
      for (auto it = od; it != po; ++it)
        h.hra->PohybMysi(it->second.first, it->second.second);
      krokovac.Krok();
    }
    ocekavejStejnouHru(*h.hra, pres(*h.hra->zaznam()));
  }
}

// From level 1 to the end, lost and won, with pauses and held arrows on the
// way: neither changes what the record replays to.
TEST(ZaznamHry, AWholeGameVerifiesWithItsEnding) {
  for (const bool vyhrat : {false, true}) {
    SCOPED_TRACE(vyhrat ? "won" : "lost");
    THraSeZaznamem h(1);
    TKrokovac krokovac(*h.hra);
    TAutopilot autopilot(*h.hra, 5);
    autopilot.setMinoutKazdy(vyhrat ? 0 : 2);
    for (long k = 0; k < 3'000'000 && h.hra->partie().levelVeHre(); ++k) {
      if (!h.hra->partie().bezi())
        h.hra->Rozjed();
      if (k % 5000 == 0) {
        h.hra->Pozastav();
        h.hra->Rozjed();
      }
      // Held while the ball climbs, so autoplay still meets it.
      const bool klavesa = h.hra->partie().pole().dy() < 0 && k % 997 < 20;
      h.hra->DrzKlavesu(1, klavesa);
      if (!klavesa)
        autopilot.Rid();
      krokovac.Krok();
    }
    const TPartie &partie = h.hra->partie();
    ASSERT_EQ(partie.stav(), vyhrat ? TStavHry::Vyhra : TStavHry::Konec);
    const TZaznam zaznam = pres(*h.hra->zaznam());
    EXPECT_EQ(zaznam.hlavicka().konec,
              vyhrat ? TKonecHry::Vyhra : TKonecHry::GameOver);
    EXPECT_EQ(zaznam.hlavicka().skore, partie.skore());
    EXPECT_EQ(zaznam.hlavicka().level, partie.level());
    EXPECT_EQ(static_cast<int>(zaznam.levely().size()),
              vyhrat ? pocetLevelu() : partie.level());
    ocekavejStejnouHru(*h.hra, zaznam);
  }
}

// "Zrychlující" and "Plynulé" change only when the steps happen and where
// the pointer puts the paddle: the record keeps the speed, and a game played
// so, on ticks late and early, verifies.
TEST(ZaznamHry, AGameAtTheAcceleratingSpeedOrSteeredSmoothlyVerifies) {
  for (const TOvladaniPlosiny ovladani :
       {TOvladaniPlosiny::Klasicke, TOvladaniPlosiny::Plynule}) {
    SCOPED_TRACE(ovladani == TOvladaniPlosiny::Plynule ? "smooth" : "classic");
    THraSeZaznamem h(1);
    h.hra->setRychlost(Rychlosti::Zrychlujici);
    h.hra->setOvladani(ovladani);
    h.hra->NovaHra(1);
    std::chrono::nanoseconds ted{0};
    h.hra->setHodiny([&] { return ted; });
    TAutopilot autopilot(*h.hra, 3);
    const std::chrono::microseconds zpozdeni[] = {
        std::chrono::microseconds(10000), std::chrono::microseconds(4000),
        std::chrono::microseconds(23000), std::chrono::microseconds(9100)};
    long kroku = 0;
    std::set<TRychlost::Interval> intervaly;
    for (int t = 0; kroku < 60'000 && h.hra->partie().levelVeHre(); ++t) {
      if (!h.hra->partie().bezi())
        h.hra->Rozjed();
      // Smoothly, the paddle's centre goes under the ball, a little off.
      const TObdelnik &micek = h.hra->partie().pole().micek();
      if (ovladani == TOvladaniPlosiny::Plynule)
        h.hra->PohybMysi(micek.x + micek.w / 2 + (t % 7 - 3) * 9, 590);
      else
        autopilot.Rid();
      ted += zpozdeni[t % std::size(zpozdeni)];
      kroku += h.hra->Tik();
      intervaly.insert(h.hra->IntervalKroku());
    }
    EXPECT_EQ(*intervaly.rbegin(), TRychlost::Normalni);
    EXPECT_EQ(*intervaly.begin(), TRychlost::Nejkratsi)
        << "level " << h.hra->partie().level() << " after " << kroku
        << " steps";
    if (ovladani == TOvladaniPlosiny::Klasicke) {
      EXPECT_GE(h.hra->partie().level(), 2) << "a level cleared on the way";
    }
    const TZaznam zaznam = pres(*h.hra->zaznam());
    EXPECT_EQ(zaznam.hlavicka().rychlost, Rychlosti::Zrychlujici);
    EXPECT_EQ(zaznam.pocetKroku(), static_cast<std::uint32_t>(kroku));
    ocekavejStejnouHru(*h.hra, zaznam);
  }
}

// Every byte of a record counts: whichever is changed, the record is refused
// or replays to something else than it claims.
TEST(ZaznamHry, AChangedByteAnywhereIsCaught) {
  THraSeZaznamem h(3);
  TKrokovac krokovac(*h.hra);
  TAutopilot autopilot(*h.hra, 3);
  autopilot.setMinoutKazdy(6);
  for (int k = 0; k < 100'000 && h.hra->partie().levelVeHre(); ++k) {
    if (!h.hra->partie().bezi())
      h.hra->Rozjed();
    autopilot.Rid();
    krokovac.Krok();
  }
  TZaznam zaznam = *h.hra->zaznam();
  zaznam.setJmeno("Žofie");
  const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(zaznam);
  ASSERT_TRUE(OverZaznam(pres(zaznam)).souhlasi);
  int prosle = 0;
  for (std::size_t i = 0; i < bajty.size(); ++i)
    for (const std::uint8_t maska : {0x01, 0x80, 0xff}) {
      std::vector<std::uint8_t> zmeneny = bajty;
      zmeneny[i] ^= maska;
      const FormatZaznamu::TPrecteno p =
          FormatZaznamu::Precti(zmeneny.data(), zmeneny.size());
      if (p.zaznam && OverZaznam(*p.zaznam).souhlasi)
        ++prosle;
    }
  EXPECT_EQ(prosle, 0) << "of " << bajty.size() << " bytes";
}

// A game played on from its record stands where it stood, goes on as the
// first would have, and its record, continued, verifies as one game.
TEST(ZaznamHry, AGamePlayedOnFromItsRecordGoesOnAsItWouldHave) {
  THraSeZaznamem puvodni(1);
  THraSeZaznamem obnovena(5);
  TKrokovac krokovac(*puvodni.hra);
  TAutopilot autopilot(*puvodni.hra, 4);
  autopilot.setMinoutKazdy(12);
  const auto hraj = [](THra &hra, TKrokovac &k, long kroku) {
    for (long i = 0; i < kroku && hra.partie().levelVeHre(); ++i) {
      if (!hra.partie().bezi())
        hra.Rozjed();
      hra.PohybMysi(150 + static_cast<int>(i * 13 % 500), 580);
      k.Krok();
    }
  };
  for (long i = 0; i < 3000; ++i) {
    if (!puvodni.hra->partie().bezi())
      puvodni.hra->Rozjed();
    autopilot.Rid();
    krokovac.Krok();
  }
  ASSERT_TRUE(puvodni.hra->partie().levelVeHre());
  puvodni.hra->Pozastav();

  TPrehranyZaznam prehrany(pres(*puvodni.hra->zaznam()));
  const TVysledek<void> pokracuje = obnovena.hra->PokracujZeZaznamu(prehrany);
  ASSERT_TRUE(pokracuje) << pokracuje.chyba().text.toStdString();
  EXPECT_EQ(stav(obnovena.hra->partie()), stav(puvodni.hra->partie()));
  EXPECT_FALSE(obnovena.hra->casovacBezi());

  TKrokovac dalsi(*obnovena.hra);
  hraj(*puvodni.hra, krokovac, 4000);
  hraj(*obnovena.hra, dalsi, 4000);
  EXPECT_EQ(stav(obnovena.hra->partie()), stav(puvodni.hra->partie()));
  const TZaznam pokracovani = pres(*obnovena.hra->zaznam());
  EXPECT_EQ(pokracovani.pocetKroku(), puvodni.hra->zaznam()->pocetKroku());
  const TOvereniZaznamu o = OverZaznam(pokracovani);
  EXPECT_TRUE(o.souhlasi) << Duvod(o.duvod);
  EXPECT_EQ(o.skore, puvodni.hra->partie().skore());
}

// Only a game going on, played with the pictures of today, is played on:
// otherwise the game going on stays, and the record is not taken.
TEST(ZaznamHry, AFinishedOrFalseRecordOrOneOfOtherSizesIsNotPlayedOn) {
  THraSeZaznamem h(1);
  h.hra->partieKUprave().PolozSkoreAZivoty(0, 0);
  h.hra->Rozjed();
  TKrokovac krokovac(*h.hra);
  while (h.hra->partie().levelVeHre())
    krokovac.Krok();
  const QSize micek = h.hra->obrazky().micek().size();
  const QSize plosina = h.hra->obrazky().plosina().size();
  TZaznam podvrzeny = DlouhyZaznam(2000, micek, plosina, false);
  podvrzeny.setVysledek(TKonecHry::Rozehrana, 1000, 1, 3);
  const struct {
    const char *nazev;
    TZaznam zaznam;
  } pripady[] = {
      {"finished", *h.hra->zaznam()},
      {"a score it does not give", podvrzeny},
      {"another ball", DlouhyZaznam(2000, micek + QSize(1, 1), plosina, false)},
      {"another paddle",
       DlouhyZaznam(2000, micek, plosina + QSize(2, 0), false)},
  };
  for (const auto &[nazev, zaznam] : pripady) {
    SCOPED_TRACE(nazev);
    THraSeZaznamem jina(2);
    TPrehranyZaznam prehrany(zaznam);
    const TVysledek<void> pokracuje = jina.hra->PokracujZeZaznamu(prehrany);
    ASSERT_FALSE(pokracuje);
    EXPECT_EQ(pokracuje.chyba().druh, TDruhChyby::Nevhodny);
    EXPECT_FALSE(pokracuje.chyba().text.isEmpty());
    EXPECT_EQ(jina.hra->partie().level(), 2) << "the game going on stays";
    EXPECT_EQ(prehrany.zaznam().pocetKroku(), zaznam.pocetKroku())
        << "the record is not taken";
  }
}

// Not a game at all: a practice grid leaves no record, and a new game starts
// a record of its own.
TEST(ZaznamHry, APracticeGameIsNotRecordedAndEachGameHasItsOwnRecord) {
  THraSeZaznamem h(1);
  const long prvni = h.hra->poradiZaznamu();
  h.hra->NovaHra(2);
  EXPECT_EQ(h.hra->poradiZaznamu(), prvni + 1);
  EXPECT_EQ(h.hra->zaznam()->hlavicka().prvniLevel, 2);
  EXPECT_TRUE(h.hra->zaznam()->level(2));
  EXPECT_FALSE(h.hra->zaznam()->level(1));
  h.hra->ZkusMapu(Mapa({"1"}));
  EXPECT_EQ(h.hra->zaznam(), nullptr);
}

// A game longer than its record may grow ends at the last step recorded, as
// left, and says so: its record then reads back and replays to the game as
// it was left. The bounds are set small, on a record played on.
TEST(ZaznamHry, AGameWhoseRecordIsFullIsLeftAtItsLastStepRecorded) {
  THraSeZaznamem puvodni(1);
  TKrokovac krokovac(*puvodni.hra);
  TAutopilot autopilot(*puvodni.hra, 4);
  autopilot.setMinoutKazdy(12);
  for (long i = 0; i < 3000 && puvodni.hra->partie().levelVeHre(); ++i) {
    if (!puvodni.hra->partie().bezi())
      puvodni.hra->Rozjed();
    autopilot.Rid();
    krokovac.Krok();
  }
  ASSERT_TRUE(puvodni.hra->partie().levelVeHre());
  puvodni.hra->Pozastav();
  const TZaznam zacatek = pres(*puvodni.hra->zaznam());
  const std::size_t level = 5 + Cihlobij::PocetBunek;
  const std::size_t mistoNaKrok =
      10 + TPartie::NejvicPreskocenychZaSebou * level;

  struct TPripad {
    const char *nazev;
    TMezeZaznamu meze;
  };
  const TPripad pripady[] = {
      {"steps",
       {zacatek.pocetKroku() + 500, FormatZaznamu::NejvetsiTeloZapisu}},
      {"body",
       {FormatZaznamu::NejvicKroku, zacatek.delkaTela() + mistoNaKrok + 60}},
  };
  for (const TPripad &pripad : pripady) {
    SCOPED_TRACE(pripad.nazev);
    THraSeZaznamem h(1);
    TZaznam zaznam = zacatek;
    zaznam.setMeze(pripad.meze);
    TPrehranyZaznam obnoveny(std::move(zaznam));
    const TVysledek<void> pokracuje = h.hra->PokracujZeZaznamu(obnoveny);
    ASSERT_TRUE(pokracuje) << pokracuje.chyba().text.toStdString();
    TKrokovac dalsi(*h.hra);
    TAutopilot pilot(*h.hra, 9);
    long kroku = 0;
    for (; kroku < 20'000 && h.hra->partie().levelVeHre(); ++kroku) {
      if (!h.hra->partie().bezi())
        h.hra->Rozjed();
      pilot.Rid();
      dalsi.Krok();
    }
    ASSERT_LT(kroku, 20'000) << "the game ended";
    EXPECT_EQ(h.hra->partie().stav(), TStavHry::Konec);
    EXPECT_EQ(h.okno.zpravy.size(), 1);
    EXPECT_FALSE(h.okno.gameOver);
    const TZaznam *plny = h.hra->zaznam();
    EXPECT_LE(plny->pocetKroku(), pripad.meze.kroku);
    EXPECT_LE(plny->delkaTela(), pripad.meze.telo);
    EXPECT_EQ(plny->hlavicka().konec, TKonecHry::Opustena);

    const TZaznam precteny = pres(*plny);
    EXPECT_EQ(precteny.pocetKroku(), plny->pocetKroku());
    TPrehraniZaznamu prehrani(precteny);
    prehrani.Zacni();
    while (prehrani.Krok()) {
    }
    EXPECT_EQ(Duvod(prehrani.chyba()), "");
    // The paddle where the last step had it: the pointer moved it since.
    std::vector<int> ocekavany = stav(h.hra->partie());
    ocekavany[4] = h.hra->partie().plosinaKroku();
    std::vector<int> prehrany = stav(prehrani.partie());
    ocekavany.erase(ocekavany.begin() + 9); // left, or going on
    prehrany.erase(prehrany.begin() + 9);
    EXPECT_EQ(prehrany, ocekavany);
    const TOvereniZaznamu o = OverZaznam(precteny);
    EXPECT_TRUE(o.souhlasi) << Duvod(o.duvod);
  }
}

// The highest level number is the last a game plays, whatever follows it in
// the folder: clearing it wins, and the record reads back.
TEST(ZaznamHry, ClearingTheHighestLevelWinsWithALevelAfterItInTheFolder) {
  // One brick, in the ball's way from its start.
  std::vector<std::string_view> radky(Cihlobij::Radku, "");
  radky.back() = "..........1";
  TDataHry data;
  data.zapisLevel(Cihlobij::NejvyssiCisloLevelu, Mapa(radky));
  data.zapisLevel(Cihlobij::NejvyssiCisloLevelu + 1, Mapa(radky));
  THraSeZaznamem h(Cihlobij::NejvyssiCisloLevelu, data.levely());
  TKrokovac krokovac(*h.hra);
  h.hra->Rozjed();
  for (int k = 0; k < 100 && h.hra->partie().levelVeHre(); ++k)
    krokovac.Krok();
  ASSERT_EQ(h.hra->partie().stav(), TStavHry::Vyhra);
  EXPECT_EQ(h.hra->partie().level(), Cihlobij::NejvyssiCisloLevelu);
  const TZaznam zaznam = pres(*h.hra->zaznam());
  EXPECT_EQ(zaznam.levely().size(), 1u);
  const TOvereniZaznamu o = OverZaznam(zaznam);
  EXPECT_TRUE(o.souhlasi) << Duvod(o.duvod);
  EXPECT_EQ(o.konec, TKonecHry::Vyhra);
}

} // namespace
