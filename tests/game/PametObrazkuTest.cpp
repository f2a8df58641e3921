// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of a game's pictures: a picture costs what its role can use of
// it, not what its header claims. Each game starts in a bounded child, whose
// peak resident memory (VmHWM) is read before and after.

#include "Omezene.h"
#include "Pripravky.h"
#include "game/OknoNaZkousku.h"

#include "game/Hra.h"
#include "storage/Bitmapa.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

namespace {

// This process's peak resident memory so far, in kB; -1 if unknown.
long spickaKB() {
  QFile stav(QStringLiteral("/proc/self/status"));
  if (!stav.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray &radek : stav.readAll().split('\n'))
    if (radek.startsWith("VmHWM:"))
      return radek.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

QByteArray bajty(std::initializer_list<int> hodnoty) {
  QByteArray data;
  for (int h : hodnoty)
    data.append(static_cast<char>(h));
  return data;
}

constexpr int Obrovsky = 4096; // px, the most the reader takes each way

// A brick picture of under 1 kB whose RLE8 or RLE4 data claim 4096 x 4096 px:
// jumps up to the top 25 rows, which it fills with colour 1, then ends.
QByteArray obrovskaCihla(int bitu) {
  QByteArray pixely;
  for (int y = 0; y < Obrovsky - 25;) {
    const int skok = std::min(255, Obrovsky - 25 - y);
    pixely += bajty({0, 2, 0, skok});
    y += skok;
  }
  const int barva = bitu == 8 ? 1 : 0x11;
  for (int radek = 0; radek < 25; ++radek)
    pixely += bajty({255, barva, 0, 0});
  return TBmp{.sirka = Obrovsky,
              .vyska = Obrovsky,
              .bitu = static_cast<quint16>(bitu),
              .komprese = bitu == 8 ? 1u : 2u,
              .barev = 2,
              .paleta = bajty({0, 0, 0, 0, 0, 0, 255, 0}),
              .pixely = pixely}
      .data();
}

// Starts a game of level 1 in a bounded child. Reports the peak's rise in kB,
// then per brick of row 1's first five its picture's size and whether every
// pixel is the picture's colour 1 (red).
TPotomek startVPotomkovi(const TUlozisteLevelu &levely) {
  return VOmezenemPotomku(
      [&levely] {
        const long predtim = spickaKB();
        TOknoNaZkousku okno;
        QString chyba;
        const std::unique_ptr<THra> hra = THra::Vytvor(okno, levely, chyba);
        if (!hra)
          return "start: " + chyba.toStdString();
        hra->NovaHra();
        std::ostringstream vystup;
        vystup << spickaKB() - predtim;
        for (int sloupec = 1; sloupec <= 5; ++sloupec) {
          const QImage &obrazek =
              hra->obrazky().cihla(hra->partie().pole().bunka(sloupec, 1).kod);
          bool cervena = !obrazek.isNull();
          for (int y = 0; y < obrazek.height(); ++y)
            for (int x = 0; x < obrazek.width(); ++x)
              cervena = cervena && obrazek.pixel(x, y) == qRgb(255, 0, 0);
          vystup << ' ' << obrazek.width() << 'x' << obrazek.height() << ' '
                 << cervena;
        }
        return vystup.str();
      },
      60, 1024);
}

TEST(PametObrazku, FiveHugeBrickPicturesKeepOnlyTheirBricksWorth) {
  TDataHry data;
  data.zapisLevel(1, Mapa({"12345"}));
  const TPotomek bezne = startVPotomkovi(data.levely());
  ASSERT_TRUE(bezne.dobehl) << bezne.proc;
  long bezneKB = -1;
  ASSERT_TRUE(std::istringstream(bezne.vystup) >> bezneKB) << bezne.vystup;
  for (int kod = 1; kod <= 5; ++kod) {
    const QByteArray cihla = obrovskaCihla(kod % 2 == 1 ? 8 : 4);
    ASSERT_LT(cihla.size(), 1024);
    data.zapisSoubor(QStringLiteral("images/Block_%1.bmp").arg(kod), cihla);
  }

  const TPotomek potomek = startVPotomkovi(data.levely());

  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  std::istringstream vystup(potomek.vystup);
  long narustKB = -1;
  ASSERT_TRUE(vystup >> narustKB) << potomek.vystup;
  std::printf("peak rise starting a game: %ld kB with 50 x 25 brick pictures, "
              "%ld kB with five 4096 x 4096 ones\n",
              bezneKB, narustKB);
  ::testing::Test::RecordProperty("narust_bezne_kb", std::to_string(bezneKB));
  ::testing::Test::RecordProperty("narust_kb", std::to_string(narustKB));
  EXPECT_LT(narustKB, bezneKB + 20 * 1024) << "kB";
  for (int kod = 1; kod <= 5; ++kod) {
    std::string velikost;
    bool cervena = false;
    ASSERT_TRUE(vystup >> velikost >> cervena) << potomek.vystup;
    EXPECT_EQ(velikost, "50x25") << "brick " << kod;
    EXPECT_TRUE(cervena) << "brick " << kod << " shows its picture's top left";
  }
}

// The longest RLE8 data the reader takes for a 4096 x 4096 picture, 33 MB:
// a jump to the top row, then over and over a jump along it and a run; once
// held at the row's far end, each run goes on into the brick's part below.
TEST(PametObrazku, TheLongestRleDataOfABrickAreWalkedInBoundedMemory) {
  QByteArray pixely = bajty({0, 2, 0, 255}).repeated(17);
  const qint64 nejdelsi = qint64{2 * Obrovsky + 2} * Obrovsky + 2;
  const QByteArray skokABeh = bajty({0, 2, 255, 0, 255, 1});
  pixely += skokABeh.repeated((nejdelsi - pixely.size() - 2) / 6);
  pixely += bajty({0, 1});
  QTemporaryDir slozka;
  const QString cesta = slozka.filePath(QStringLiteral("cihla.bmp"));
  QFile soubor(cesta);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  const QByteArray bmp = TBmp{.sirka = Obrovsky,
                              .vyska = Obrovsky,
                              .bitu = 8,
                              .komprese = 1,
                              .barev = 2,
                              .paleta = bajty({0, 0, 0, 0, 0, 0, 255, 0}),
                              .pixely = pixely}
                             .data();
  ASSERT_EQ(soubor.write(bmp), bmp.size());
  soubor.close();
  pixely.clear();

  const TPotomek potomek = VOmezenemPotomku(
      [&] {
        const long predtim = spickaKB();
        const TVysledek<QImage> nacteny =
            NactiBitmapu(cesta, {.vyrez = QSize(50, 25)});
        const QImage obrazek = nacteny ? *nacteny : QImage();
        std::ostringstream vystup;
        vystup << spickaKB() - predtim << ' ' << obrazek.width() << 'x'
               << obrazek.height() << ' '
               << (obrazek.isNull() ? 0
                                    : obrazek.pixel(0, 1) == qRgb(255, 0, 0));
        return vystup.str();
      },
      30, 1024);

  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  std::istringstream vystup(potomek.vystup);
  long narustKB = -1;
  std::string velikost;
  bool cervena = false;
  ASSERT_TRUE(vystup >> narustKB >> velikost >> cervena) << potomek.vystup;
  EXPECT_LT(narustKB, 4 * 1024) << "kB";
  EXPECT_EQ(velikost, "50x25");
  EXPECT_TRUE(cervena) << "a run from the top row's end reaches the next row";
}

struct VelkyObrazek {
  const char *soubor;
  const char *vChybe; // the message besides the file's name
};

class VelkyObrazekHry : public ::testing::TestWithParam<VelkyObrazek> {};

TEST_P(VelkyObrazekHry, IsRefusedByItsHeaderWithoutDecoding) {
  const VelkyObrazek &p = GetParam();
  TDataHry data;
  data.zapisLevel(1, Mapa({"1"}));
  const QString soubor = QString::fromUtf8(p.soubor);
  data.zapisSoubor(soubor, TBmp{.sirka = Obrovsky, .vyska = Obrovsky}.data());
  // Every pixel is there, in a sparse file.
  ASSERT_TRUE(
      QFile::resize(data.cesta(soubor), 54 + qint64{Obrovsky} * Obrovsky * 3));

  const TPotomek potomek = VOmezenemPotomku(
      [&data] {
        const long predtim = spickaKB();
        TOknoNaZkousku okno;
        QString chyba;
        const bool vytvorena =
            THra::Vytvor(okno, data.levely(), chyba) != nullptr;
        return std::to_string(spickaKB() - predtim) + " " +
               (vytvorena ? "loaded" : chyba.toStdString());
      },
      30, 1024);

  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  std::istringstream vystup(potomek.vystup);
  long narustKB = -1;
  ASSERT_TRUE(vystup >> narustKB) << potomek.vystup;
  EXPECT_LT(narustKB, 4 * 1024) << "kB";
  EXPECT_NE(potomek.vystup.find(data.cesta(soubor).toStdString()),
            std::string::npos)
      << potomek.vystup;
  EXPECT_NE(potomek.vystup.find(p.vChybe), std::string::npos) << potomek.vystup;
}

INSTANTIATE_TEST_SUITE_P(
    Role, VelkyObrazekHry,
    ::testing::Values(
        VelkyObrazek{"images/micek.bmp",
                     "ma 4096 x 4096 px; micek smi mit nejvyse 100 x 20 px."},
        VelkyObrazek{"images/plosina.bmp",
                     "ma 4096 x 4096 px; plosina musi byt siroka 5 az 790 px "
                     "a vysoka nejvyse 50 px."}),
    [](const auto &info) {
      return std::string(info.index == 0 ? "Ball" : "Paddle");
    });

} // namespace
