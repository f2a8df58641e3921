// SPDX-License-Identifier: GPL-3.0-or-later
// Records read and verified off the window's thread: answers come later,
// through the event loop, to whoever asked and is still there, and what was
// found out of a file is kept while the file stays as it is.

#include "Pripravky.h"
#include "player/DuvodTextem.h"

#include "player/FormatZaznamu.h"
#include "player/OverovaniZaznamu.h"
#include "tests/autopilot/DlouhyZaznam.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int Cekat = 60'000; // ms: far more than any record here takes

class OverovaniZaznamu : public ::testing::Test {
protected:
  QString zapis(const QString &soubor, const TZaznam &zaznam) const {
    const std::vector<std::uint8_t> bajty = FormatZaznamu::Zapis(zaznam);
    const QString cesta = QDir(slozka.path()).filePath(soubor);
    ZapisSoubor(cesta, QByteArray(reinterpret_cast<const char *>(bajty.data()),
                                  static_cast<qsizetype>(bajty.size())));
    Zestarni(cesta);
    return cesta;
  }
  // Asks, and collects every answer.
  std::optional<TZnamyZaznam> zjisti(const QString &cesta) {
    return overovani.Zjisti(cesta, &prijemce, [this](const TZnamyZaznam &z) {
      odpovedi.push_back(z);
      naVlaknuOkna = naVlaknuOkna && QThread::currentThread() == qApp->thread();
    });
  }
  bool hotovo() const { return !odpovedi.empty() && odpovedi.back().hotovo(); }

  QTemporaryDir slozka;
  TOverovaniZaznamu overovani;
  QObject prijemce;
  std::vector<TZnamyZaznam> odpovedi;
  bool naVlaknuOkna = true;
  const TZaznam dohrana = DlouhyZaznam(300'000, {10, 10}, {100, 20}, true);
};

TEST_F(OverovaniZaznamu, AnswersLaterReadFirstThenVerifiedAndKeepsWhatItFound) {
  const QString cesta = zapis("hra.zaznam", dohrana);

  EXPECT_FALSE(zjisti(cesta)) << "nothing is read on the caller's thread";
  EXPECT_TRUE(odpovedi.empty());
  ASSERT_TRUE(QTest::qWaitFor([this] { return hotovo(); }, Cekat));

  ASSERT_EQ(odpovedi.size(), 2u);
  EXPECT_TRUE(naVlaknuOkna);
  EXPECT_FALSE(odpovedi[0].overeni) << "the header first";
  EXPECT_EQ(odpovedi[0].hlavicka, dohrana.hlavicka());
  EXPECT_EQ(odpovedi[0].kroku, dohrana.pocetKroku());
  const TOvereniZaznamu ocekavane = OverZaznam(dohrana);
  ASSERT_TRUE(odpovedi[1].overeni);
  EXPECT_TRUE(odpovedi[1].overeni->souhlasi)
      << Duvod(odpovedi[1].overeni->duvod);
  EXPECT_EQ(odpovedi[1].overeni->konec, TKonecHry::GameOver);
  EXPECT_EQ(odpovedi[1].overeni->skore, ocekavane.skore);
  EXPECT_EQ(odpovedi[1].overeni->kroku, ocekavane.kroku);

  // Asked again, known at once, and nothing more comes.
  const std::optional<TZnamyZaznam> znovu = zjisti(cesta);
  ASSERT_TRUE(znovu && znovu->hotovo());
  EXPECT_TRUE(znovu->overeni->souhlasi);
  QCoreApplication::processEvents();
  EXPECT_EQ(odpovedi.size(), 2u);

  // Written again in place, claiming a score it does not give: found out
  // afresh.
  TZaznam podvrzeny = dohrana;
  podvrzeny.setVysledek(TKonecHry::GameOver, dohrana.hlavicka().skore + 20, 1,
                        0);
  zapis("hra.zaznam", podvrzeny);
  odpovedi.clear();
  EXPECT_FALSE(zjisti(cesta));
  ASSERT_TRUE(QTest::qWaitFor([this] { return hotovo(); }, Cekat));
  EXPECT_FALSE(odpovedi.back().overeni->souhlasi);
}

TEST_F(OverovaniZaznamu, AFileThatCannotBeReadIsToldOnceWithItsReason) {
  const QString cesta = QDir(slozka.path()).filePath("nesmysl.zaznam");
  ZapisSoubor(cesta, "nonsense");
  const QString fifo = QDir(slozka.path()).filePath("fifo.zaznam");
  VytvorFifo(fifo);
  for (const QString &c :
       {cesta, fifo, QDir(slozka.path()).filePath("zadny.zaznam")}) {
    SCOPED_TRACE(c.toStdString());
    odpovedi.clear();
    zjisti(c);
    ASSERT_TRUE(QTest::qWaitFor([this] { return hotovo(); }, Cekat));
    ASSERT_EQ(odpovedi.size(), 1u);
    EXPECT_FALSE(odpovedi[0].chyba.isEmpty());
    EXPECT_FALSE(odpovedi[0].overeni);
  }
}

// Whoever is gone before the answer is not told; whoever is still there is,
// and one file is found out once for all who ask.
TEST_F(OverovaniZaznamu, AnAskerGoneIsNotToldTheOthersAre) {
  const QString cesta = zapis("hra.zaznam", dohrana);
  int odesly = 0;
  auto odejde = std::make_unique<QObject>();
  EXPECT_FALSE(overovani.Zjisti(cesta, odejde.get(),
                                [&](const TZnamyZaznam &) { ++odesly; }));
  EXPECT_FALSE(zjisti(cesta));
  odejde.reset();
  ASSERT_TRUE(QTest::qWaitFor([this] { return hotovo(); }, Cekat));
  EXPECT_EQ(odesly, 0);
  EXPECT_EQ(odpovedi.size(), 2u);
}

// The replay gives up soon after a stop is asked for, unverified; and the
// object going away while it replays asks for one.
TEST_F(OverovaniZaznamu, AReplayStopsWhenAskedAndTheObjectGoingAwayAsks) {
  std::stop_source stop;
  stop.request_stop();
  const TOvereniZaznamu o = OverZaznam(dohrana, stop.get_token());
  EXPECT_TRUE(o.preruseno);
  EXPECT_FALSE(o.souhlasi);
  EXPECT_LT(o.kroku, 100'000);

  const TPrehranyZaznam prehrany(dohrana, stop.get_token());
  EXPECT_TRUE(prehrany.overeni().preruseno);

  auto jine = std::make_unique<TOverovaniZaznamu>();
  jine->Zjisti(zapis("hra.zaznam", dohrana), &prijemce,
               [this](const TZnamyZaznam &z) { odpovedi.push_back(z); });
  jine.reset();
  QCoreApplication::processEvents();
  EXPECT_TRUE(odpovedi.empty()) << "nothing is told once it is gone";
}

} // namespace
