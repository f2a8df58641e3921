#include "Pripravky.h"

#include "game/Cesty.h"
#include "game/TextLevelu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TMapa Mapa(const std::vector<std::string_view> &radky) {
  // Short and missing rows are filled with empty cells; anything else reaches
  // the level text reader as written, so a bad fixture fails like a bad level.
  std::string text;
  for (std::size_t r = 0;
       r < std::max<std::size_t>(radky.size(), Cihlobij::Radku); ++r) {
    const std::string_view radek = r < radky.size() ? radky[r] : "";
    text += radek;
    if (radek.size() < Cihlobij::Sloupcu)
      text.append(Cihlobij::Sloupcu - radek.size(), '.');
    text += '\n';
  }
  const TNactenaMrizka mrizka = TextLevelu::Cti(text, QStringLiteral("Mapa()"));
  EXPECT_EQ(mrizka.chyba, TChybaMrizky::Zadna) << mrizka.popis.toStdString();
  return mrizka.kody;
}

TDomovHrace::TDomovHrace() : puvodni_(qgetenv("XDG_DATA_HOME")) {
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
}

TDomovHrace::~TDomovHrace() { qputenv("XDG_DATA_HOME", puvodni_); }

TDataHry::TDataHry(QSize kulicka, QSize plosina)
    : puvodniKoren_(Cesty::Koren()) {
  QDir(dir_.path()).mkpath(QStringLiteral("images"));
  QDir(dir_.path()).mkpath(QStringLiteral("maps"));
  zapisObrazek(QStringLiteral("images/micek.bmp"), kulicka, Qt::white);
  zapisObrazek(QStringLiteral("images/plosina.bmp"), plosina, Qt::gray);
  const QColor barvy[] = {Qt::blue, Qt::darkGreen, Qt::red, Qt::green,
                          Qt::white};
  for (int kod = 1; kod <= 5; ++kod)
    zapisObrazek(QStringLiteral("images/Block_%1.bmp").arg(kod), {50, 25},
                 barvy[kod - 1]);
  Cesty::NastavKoren(dir_.path());
}

TDataHry::~TDataHry() { Cesty::NastavKoren(puvodniKoren_); }

QString TDataHry::cesta(const QString &relativni) const {
  return QDir(dir_.path()).filePath(relativni);
}

void TDataHry::zapisLevel(int cislo, const TMapa &mapa) {
  zapisSoubor(QStringLiteral("maps/level_%1.map").arg(cislo),
              LevelSoubor::Zapis(mapa));
}

void TDataHry::zapisLevelHrace(int cislo, const TMapa &mapa) {
  ASSERT_TRUE(QDir().mkpath(Cesty::SlozkaLeveluHrace()));
  QFile soubor(QDir(Cesty::SlozkaLeveluHrace())
                   .filePath(QStringLiteral("level_%1.map").arg(cislo)));
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
  const QByteArray data = LevelSoubor::Zapis(mapa);
  ASSERT_EQ(soubor.write(data), data.size());
}

void TDataHry::zapisSoubor(const QString &relativni, const QByteArray &data) {
  QFile soubor(cesta(relativni));
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(soubor.write(data), data.size());
}

void TDataHry::zapisObrazek(const QString &relativni, QSize velikost,
                            QColor barva) {
  QImage obrazek(velikost, QImage::Format_RGB32);
  obrazek.fill(barva);
  ASSERT_TRUE(obrazek.save(cesta(relativni), "BMP"));
}

void TDataHry::smaz(const QString &relativni) {
  QFileInfo info(cesta(relativni));
  if (info.isDir())
    QDir(info.filePath()).removeRecursively();
  else
    QFile::remove(info.filePath());
}

void TOknoNaZkousku::napisHodnotu(THodnota hodnota, int cislo) {
  hodnoty[hodnota] = QString::number(cislo);
}

void TOknoNaZkousku::povolTlacitko(TTlacitko tlacitko, bool povolit) {
  povolena[tlacitko] = povolit;
}

void TOknoNaZkousku::zprava(const QString &text) {
  zpravy << text;
  if (priBoxu)
    priBoxu();
}

void TOknoNaZkousku::chyba(const QString &text) {
  chyby << text;
  if (priBoxu)
    priBoxu();
}

QString TOknoNaZkousku::hodnota(THodnota h) const {
  const auto it = hodnoty.find(h);
  return it == hodnoty.end() ? QString() : it->second;
}
