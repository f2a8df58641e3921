// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded stream of pointer moves, played over every level it was recorded
// on, must give the same ball, paddle and score, step for step, as when it was
// recorded. The stream, the trace and those levels (as the shipped ones were
// then, as readable grids) are files beside this test, so the shipped levels
// can change without a new recording; setting CIHLOBIJ_ZAPIS_STOPY to a folder
// records the stream and the trace anew (by autoplay with stray moves anywhere
// on the field) instead of checking.

#include "Pripravky.h"
#include "game/OknoNaZkousku.h"

#include "data/TextLevelu.h"
#include "game/Hra.h"
#include "tests/autopilot/Autopilot.h"
#include "tests/autopilot/Krokovac.h"
#include "tests/autopilot/PohybyStopy.h"
#include "tests/rules/OtiskKroku.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

const QString SlozkaStopy = QStringLiteral(CIHLOBIJ_SLOZKA_STOPY);

void otiskni(TOtiskKroku &otisk, const THra &hra) {
  const TPartie &partie = hra.partie();
  const TPole &pole = partie.pole();
  for (const int v :
       {pole.micek().x, pole.micek().y, pole.dx(), pole.dy(), pole.plosina().x,
        partie.skore(), partie.zivoty(), partie.level(), pole.zbyvaCihel(),
        static_cast<int>(partie.stav())})
    otisk.pridej(v);
}

std::unique_ptr<THra> naLevelu(TOknoNaZkousku &okno,
                               const TUlozisteLevelu &levely, int level) {
  QString chyba;
  auto hra = THra::Vytvor(okno, levely, chyba);
  if (!hra)
    return nullptr;
  okno.hra = hra.get();
  hra->NovaHra(level);
  return hra;
}

// A small fixed-seed generator for the stray moves.
std::uint32_t dalsi(std::uint32_t &stav) {
  stav ^= stav << 13;
  stav ^= stav >> 17;
  stav ^= stav << 5;
  return stav;
}

// The levels of the recording, from level_1.txt on; empty if one is broken.
std::vector<TMapa> levelyStopy() {
  std::vector<TMapa> levely;
  for (int cislo = 1;; ++cislo) {
    QFile soubor(
        QDir(SlozkaStopy).filePath(QStringLiteral("level_%1.txt").arg(cislo)));
    if (!soubor.open(QIODevice::ReadOnly))
      return levely;
    const TNactenaMrizka mrizka =
        TextLevelu::Cti(soubor.readAll(), soubor.fileName());
    if (mrizka.chyba != TChybaMrizky::Zadna) {
      ADD_FAILURE() << mrizka.popis.toStdString();
      return {};
    }
    levely.push_back(mrizka.kody);
  }
}

// Plays one level for its steps, the pointer moving before each step as
// `pohyby` says (or as the autopilot and the stray moves decide, recording
// them); the trace's points, one every KrokuNaBod steps and at the end.
std::vector<std::uint64_t> hraj(const TUlozisteLevelu &levely, int level,
                                std::vector<TPohybStopy> &pohyby, bool zapis) {
  TOknoNaZkousku okno;
  auto hra = naLevelu(okno, levely, level);
  if (!hra || !hra->partie().levelVeHre())
    return {};
  const TPartie &partie = hra->partie();
  const TPole &pole = partie.pole();
  TKrokovac krokovac(*hra);
  TAutopilot autopilot(*hra, static_cast<std::uint32_t>(level));
  autopilot.setMinoutKazdy(9);
  std::uint32_t nahoda = 77u + static_cast<std::uint32_t>(level);
  std::multimap<long, std::pair<int, int>> prehrat;
  if (!zapis)
    for (const TPohybStopy &p : pohyby)
      if (p.level == level)
        prehrat.emplace(p.krok, std::pair{p.x, p.y});
  const auto pohni = [&](long krok, int x, int y) {
    hra->PohybMysi(x, y);
    pohyby.push_back({level, krok, x, y});
  };

  TOtiskKroku otisk;
  std::vector<std::uint64_t> body;
  for (long krok = 1; krok <= KrokuNaLevel; ++krok) {
    if (partie.stav() == TStavHry::Konec || partie.stav() == TStavHry::Vyhra)
      break;
    if (!partie.bezi())
      hra->Rozjed();
    if (zapis) {
      // Now and then a move anywhere: over bricks, the ball, the paddle,
      // outside the field, and on purpose over the ball, the paddle and the
      // top-left cell.
      if (pole.dy() < 0 && dalsi(nahoda) % 6 == 0) {
        const TObdelnik &k = pole.micek();
        const TObdelnik &p = pole.plosina();
        const int x = static_cast<int>(dalsi(nahoda) % 812) - 6;
        const int y = static_cast<int>(dalsi(nahoda) % 600);
        switch (dalsi(nahoda) % 4) {
        case 0:
          pohni(krok, k.x + x % k.w, k.y + y % k.h);
          break;
        case 1:
          pohni(krok, p.x + x % p.w, p.y + y % p.h);
          break;
        case 2:
          pohni(krok, x % Cihlobij::SirkaCihly, y % Cihlobij::VyskaCihly);
          break;
        default:
          pohni(krok, x, y);
        }
      }
      const int pred = pole.plosina().x;
      autopilot.Rid();
      if (pole.plosina().x != pred)
        pohyby.push_back({level, krok, pole.plosina().x, 598});
    } else {
      const auto [od, po] = prehrat.equal_range(krok);
      for (auto it = od; it != po; ++it)
        hra->PohybMysi(it->second.first, it->second.second);
    }
    krokovac.Krok();
    otiskni(otisk, *hra);
    if (krok % KrokuNaBod == 0)
      body.push_back(otisk.hodnota());
  }
  body.push_back(otisk.hodnota());
  return body;
}

QString cestaPohybu(const QString &slozka) {
  return QDir(slozka).filePath(QStringLiteral("pohyby.txt"));
}
QString cestaStopy(const QString &slozka) {
  return QDir(slozka).filePath(QStringLiteral("stopa.txt"));
}

TEST(StopaKroku, RecordedPointerMovesReplayToTheRecordedTraceOnEveryLevel) {
  const std::vector<TMapa> levely = levelyStopy();
  const int levelu = static_cast<int>(levely.size());
  ASSERT_GE(levelu, 10);
  // Pictures of the shipped sizes: only their sizes reach the rules.
  TDataHry data;
  for (int level = 1; level <= levelu; ++level)
    data.zapisLevel(level, levely[level - 1]);
  const QString slozkaZapisu = qEnvironmentVariable("CIHLOBIJ_ZAPIS_STOPY");
  if (!slozkaZapisu.isEmpty()) {
    std::vector<TPohybStopy> pohyby;
    QFile stopa(cestaStopy(slozkaZapisu));
    ASSERT_TRUE(stopa.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream text(&stopa);
    for (int level = 1; level <= levelu; ++level)
      for (const std::uint64_t bod : hraj(data.levely(), level, pohyby, true))
        text << level << ' ' << Qt::hex << bod << Qt::dec << '\n';
    QFile soubor(cestaPohybu(slozkaZapisu));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream radky(&soubor);
    for (const TPohybStopy &p : pohyby)
      radky << p.level << ' ' << p.krok << ' ' << p.x << ' ' << p.y << '\n';
    GTEST_SKIP() << "recorded " << pohyby.size() << " moves into "
                 << slozkaZapisu.toStdString();
  }

  std::vector<TPohybStopy> pohyby = NactiPohybyStopy(cestaPohybu(SlozkaStopy));
  ASSERT_FALSE(pohyby.empty()) << cestaPohybu(SlozkaStopy).toStdString();
  QFile stopa(cestaStopy(SlozkaStopy));
  ASSERT_TRUE(stopa.open(QIODevice::ReadOnly | QIODevice::Text));
  std::map<int, std::vector<QString>> ocekavane;
  for (const QString &radek : QString::fromUtf8(stopa.readAll()).split('\n'))
    if (const QStringList casti = radek.split(' '); casti.size() == 2)
      ocekavane[casti[0].toInt()].push_back(casti[1]);
  ASSERT_EQ(static_cast<int>(ocekavane.size()), levelu);

  for (int level = 1; level <= levelu; ++level) {
    const std::vector<std::uint64_t> body =
        hraj(data.levely(), level, pohyby, false);
    const std::vector<QString> &cekane = ocekavane[level];
    ASSERT_EQ(body.size(), cekane.size()) << "level " << level;
    for (std::size_t i = 0; i < body.size(); ++i)
      ASSERT_EQ(QString::number(body[i], 16), cekane[i])
          << "level " << level << ": the trace parts from the recording "
          << "within steps " << i * KrokuNaBod << " to "
          << (i + 1) * KrokuNaBod;
  }
}

} // namespace
