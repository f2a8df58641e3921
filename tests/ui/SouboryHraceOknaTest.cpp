// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's start does with the player's files it finds: a game in
// progress it cannot use is kept aside and said, and the temporary files of
// writes a killed copy left are removed.

#include "Pripravky.h"

#include "game/Hra.h"
#include "player/UlozisteZaznamu.h"
#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"
#include "storage/ZapisSouboru.h"
#include "ui/HlavniOkno.h"
#include "widgets/Zpravy.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

class SouboryHraceOkna : public ::testing::Test {
protected:
  void SetUp() override {
    data.zapisLevel(1, Mapa({"1...5", ".2", "..3", "...4"}));
    Zpravy::Zachytavej(
        [this](Zpravy::Druh, const QString &text) { hlaseni << text; });
    Zpravy::Potvrzuj([this](const QString &otazka) {
      otazky << otazka;
      return false;
    });
  }
  void TearDown() override {
    Zpravy::Zachytavej({});
    Zpravy::Potvrzuj({});
  }

  // Opened and shown; what comes just after its first frame has come.
  void otevri() {
    okno = std::make_unique<THlavniOkno>(data.slozka());
    okno->show();
    ASSERT_TRUE(okno->Hra());
    ASSERT_TRUE(QTest::qWaitFor([this] {
      return okno->findChildren<QDialog *>().size() == 5;
    })) << "the dialogs built after the first frame";
    QCoreApplication::processEvents();
  }
  QString zaznam(const QString &soubor) const {
    return QDir(TUlozisteZaznamu::VychoziSlozka()).filePath(soubor);
  }

  TDataHry data;
  std::unique_ptr<THlavniOkno> okno;
  QStringList hlaseni;
  QStringList otazky;
};

// A game in progress that cannot be read is not offered, and not written over
// by the next halt of this run's game: it is kept aside and said, once.
TEST_F(SouboryHraceOkna, AGameInProgressThatCannotBeReadIsKeptAsideAndSaid) {
  const QString rozehrana = zaznam(QStringLiteral("rozehrana.zaznam"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(rozehrana).path()));
  const QByteArray poskozena = "CIHLOBIJ-ZAZNAM but nothing after";
  ZapisSoubor(rozehrana, poskozena);

  otevri();
  // Read off the window's thread: said once it is known.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !hlaseni.isEmpty(); }));

  EXPECT_TRUE(otazky.isEmpty()) << otazky.join('\n').toStdString();
  ASSERT_EQ(hlaseni.size(), 1) << hlaseni.join('\n').toStdString();
  const QStringList stranou =
      QDir(QFileInfo(rozehrana).path())
          .entryList({QStringLiteral("rozehrana.zaznam.poskozeny-*")});
  ASSERT_EQ(stranou.size(), 1);
  const QString uschovana =
      QDir(QFileInfo(rozehrana).path()).filePath(stranou.first());
  EXPECT_TRUE(hlaseni[0].contains(QDir::toNativeSeparators(uschovana)))
      << hlaseni[0].toStdString();
  EXPECT_EQ(ObsahSouboru(uschovana), poskozena);

  okno->Hra()->NovaHra();
  okno->close();
  okno.reset();
  EXPECT_TRUE(TUlozisteZaznamu::Nacti(rozehrana).zaznam)
      << "this run's game, under the name";
  EXPECT_EQ(ObsahSouboru(uschovana), poskozena);

  otevri();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !otazky.isEmpty(); }));
  EXPECT_EQ(hlaseni.size(), 1)
      << "said once: " << hlaseni.join('\n').toStdString();
  EXPECT_EQ(otazky.size(), 1) << "the game of the run before is offered";
}

// Where each of the player's files is written, and a name its write's
// temporary file would have.
struct TDocasny {
  QString slozka;
  QString nazev;
};

// Old temporary files of every file the program writes are removed once the
// window is up; one as young as a write going on in another copy stays, and
// so does anything named otherwise.
TEST_F(SouboryHraceOkna, OldTemporaryFilesOfKilledWritesAreRemovedAtStart) {
  const QString nastaveni = QFileInfo(*Cesty::SouborNastaveni()).path();
  const QString hrace = *Cesty::SlozkaHrace();
  const QString zaznamy = TUlozisteZaznamu::VychoziSlozka();
  const QString levely = data.levely().SlozkaHrace();
  const QString dodane = data.levely().SlozkaDodanych();
  const std::vector<TDocasny> stare = {
      {nastaveni, ".cihlobij.conf.Ab3xYz"},
      {hrace, ".nejlepsi.json.Ab3xYz"},
      {zaznamy, ".rozehrana.zaznam.Ab3xYz"},
      {zaznamy, ".hra-20261201-200000.zaznam.Ab3xYz"},
      {levely, ".level_3.map.Ab3xYz"},
      {dodane, ".level_12.map.Ab3xYz"},
  };
  const std::vector<TDocasny> zustanou = {
      {zaznamy, ".rozehrana.zaznam.Mlad01"},
      {hrace, ".moje.json.Ab3xYz"},
      {levely, ".level_x.map.Ab3xYz"},
      {nastaveni, ".cihlobij.conf.Ab3xY"},
  };
  const auto zaloz = [](const TDocasny &d, std::chrono::seconds stari) {
    ASSERT_TRUE(QDir().mkpath(d.slozka));
    const QString cesta = QDir(d.slozka).filePath(d.nazev);
    ZapisSoubor(cesta, "half written");
    const timespec kdy{::time(nullptr) - static_cast<time_t>(stari.count()), 0};
    const timespec casy[2] = {kdy, kdy};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(cesta).constData(), casy, 0),
        0);
  };
  const std::chrono::seconds stary = ZapisSouboru::NejdelsiZapis + 1s;
  for (const TDocasny &d : stare)
    zaloz(d, stary);
  zaloz(zustanou[0], std::chrono::seconds(0));
  for (std::size_t i = 1; i < zustanou.size(); ++i)
    zaloz(zustanou[i], stary);

  otevri();

  for (const TDocasny &d : stare)
    EXPECT_FALSE(QFile::exists(QDir(d.slozka).filePath(d.nazev)))
        << d.nazev.toStdString();
  for (const TDocasny &d : zustanou)
    EXPECT_TRUE(QFile::exists(QDir(d.slozka).filePath(d.nazev)))
        << d.nazev.toStdString();
  EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join('\n').toStdString();
}

} // namespace
