// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pripravky.h"

#include "storage/Cesty.h"
#include "storage/UlozisteLevelu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Builds what tests run on: level grids from text, BMP bytes put together field by field, a
// temporary data folder with pictures and levels, and small file helpers. TDataHry holds a
// TDomovHrace, which points XDG_DATA_HOME at a temporary folder until it is destroyed, so the
// player's levels go there. The helpers that write files report failure through ASSERT, which
// leaves the helper but not the test that called it. Mapa reports bad input with EXPECT and still
// returns a grid, with the bad cells empty.
TMapa Mapa(const std::vector<std::string_view> &radky) {
  // Short and missing rows are empty cells; a cell is '.' or a code, and
  // anything else, or a grid too large, fails the test that wrote it.
  EXPECT_LE(radky.size(), std::size_t{Cihlobij::Radku}) << "too many rows";
  TMapa mapa{};
  // A failed EXPECT does not stop the function, so both loops test the bounds again; without that
  // an oversized grid would write outside the map.
  for (std::size_t r = 0; r < radky.size() && r < Cihlobij::Radku; ++r) {
    EXPECT_LE(radky[r].size(), std::size_t{Cihlobij::Sloupcu})
        << "row " << r + 1 << " too long";
    for (std::size_t s = 0; s < radky[r].size() && s < Cihlobij::Sloupcu; ++s) {
      const char znak = radky[r][s];
      const bool kod = znak >= '1' && znak <= '0' + Cihlobij::KodMax;
      EXPECT_TRUE(kod || znak == '.')
          << "row " << r + 1 << ", column " << s + 1 << ": '" << znak << "'";
      mapa[Cihlobij::IndexBunky(static_cast<int>(s) + 1,
                                static_cast<int>(r) + 1)] =
          kod ? znak - '0' : 0;
    }
  }
  return mapa;
}

// The old value is taken in the initializer, before the body overwrites the variable, so that the
// destructor can put it back.
TDomovHrace::TDomovHrace() : puvodni_(qgetenv("XDG_DATA_HOME")) {
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
}

TDomovHrace::~TDomovHrace() { qputenv("XDG_DATA_HOME", puvodni_); }

QByteArray TBmp::data() const {
  // At least four bytes, so that the size field fits even when `hlavicka` claims less.
  QByteArray info(qMax<qsizetype>(hlavicka, 4), '\0');
  auto *i = reinterpret_cast<uchar *>(info.data());
  qToLittleEndian<quint32>(hlavicka, i);
  if (hlavicka == 12) {
    qToLittleEndian<quint16>(static_cast<quint16>(sirka), i + 4);
    qToLittleEndian<quint16>(static_cast<quint16>(vyska), i + 6);
    qToLittleEndian<quint16>(rovin, i + 8);
    qToLittleEndian<quint16>(bitu, i + 10);
  } else if (hlavicka >= 40) {
    qToLittleEndian<qint32>(sirka, i + 4);
    qToLittleEndian<qint32>(vyska, i + 8);
    qToLittleEndian<quint16>(rovin, i + 12);
    qToLittleEndian<quint16>(bitu, i + 14);
    qToLittleEndian<quint32>(komprese, i + 16);
    qToLittleEndian<quint32>(velikostDat, i + 20);
    qToLittleEndian<quint32>(barev, i + 32);
  }
  QByteArray zaHlavickou;
  for (std::size_t k = 0; k < masky.size(); ++k) {
    uchar maska[4];
    qToLittleEndian<quint32>(masky[k], maska);
    // Masks start at offset 40 of the info header, four bytes apart. A 52-byte header has room for
    // three, at 40, 44 and 48; a fourth would end at 56 and is dropped.
    const qsizetype kde = 40 + static_cast<qsizetype>(k) * 4;
    if (hlavicka == 40)
      zaHlavickou.append(reinterpret_cast<const char *>(maska), 4);
    else if (kde + 4 <= info.size())
      std::memcpy(i + kde, maska, 4);
  }
  QByteArray pred = info + zaHlavickou + paleta;
  // Offsets count from the start of the file, so the 14 bytes of the file header are added: a
  // 40-byte info header with no masks or palette puts the pixels at 54. Asking for 60 adds six
  // filler bytes. Asking for less than 54 moves nothing: the header then claims a start that lies
  // before the real one.
  const qsizetype zacatek =
      zacatekPixelu ? qsizetype(*zacatekPixelu) : 14 + pred.size();
  if (zacatek > 14 + pred.size())
    pred.append(zacatek - 14 - pred.size(), '\xEE');
  QByteArray hlavickaSouboru(14, '\0');
  auto *h = reinterpret_cast<uchar *>(hlavickaSouboru.data());
  h[0] = 'B';
  h[1] = 'M';
  qToLittleEndian<quint32>(
      static_cast<quint32>(14 + pred.size() + pixely.size()), h + 2);
  qToLittleEndian<quint32>(static_cast<quint32>(zacatek), h + 10);
  return hlavickaSouboru + pred + pixely;
}

TUlozisteLevelu LevelyProgramu() {
  return {Cesty::SlozkaDat(QCoreApplication::applicationDirPath()),
          Cesty::SlozkaHrace()};
}

// Members are built in the order they are declared: `domov` has already redirected XDG_DATA_HOME
// when SlozkaHrace() is called here, and dir_ exists before its path is handed to the store.
TDataHry::TDataHry(QSize kulicka, QSize plosina)
    : levely_(dir_.path(), Cesty::SlozkaHrace()) {
  // The folders come first, as saving a picture does not create the one it goes into.
  QDir(dir_.path()).mkpath(QStringLiteral("images"));
  QDir(dir_.path()).mkpath(QStringLiteral("maps"));
  zapisObrazek(QStringLiteral("images/micek.bmp"), kulicka, Qt::white);
  zapisObrazek(QStringLiteral("images/plosina.bmp"), plosina, Qt::gray);
  const QColor barvy[] = {Qt::blue, Qt::darkGreen, Qt::red, Qt::green,
                          Qt::white};
  for (int kod = 1; kod <= 5; ++kod)
    zapisObrazek(QStringLiteral("images/Block_%1.bmp").arg(kod), {50, 25},
                 barvy[kod - 1]);
}

QString TDataHry::cesta(const QString &relativni) const {
  return QDir(dir_.path()).filePath(relativni);
}

void TDataHry::zapisLevel(int cislo, const TMapa &mapa) {
  zapisSoubor(QStringLiteral("maps/level_%1.map").arg(cislo),
              LevelSoubor::Zapis(mapa));
}

void TDataHry::zapisLevelHrace(int cislo, const TMapa &mapa) {
  ASSERT_TRUE(QDir().mkpath(levely_.SlozkaHrace()));
  QFile soubor(levely_.SouborHrace(cislo));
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

void VytvorFifo(const QString &cesta) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(cesta).constData(), 0600), 0)
      << std::strerror(errno);
}

QByteArray ObsahSouboru(const QString &cesta) {
  QFile soubor(cesta);
  return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

void ZapisSoubor(const QString &cesta, const QByteArray &data) {
  QFile soubor(cesta);
  ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
  ASSERT_EQ(soubor.write(data), data.size());
}

struct stat ZaznamNazvu(const QString &cesta) {
  // Zeroed because the result of lstat is not checked: for a name that does not exist the caller
  // gets st_mode 0, which is no file type.
  struct stat stav {};
  ::lstat(QFile::encodeName(cesta).constData(), &stav);
  return stav;
}

// The condition is tested before the loop, about every millisecond in it, and once more for the
// result. So `hotovo` must bear being called again after it has held, and one that comes true just
// at the deadline still counts.
bool Dokud(const std::function<bool()> &hotovo, int ms) {
  QEventLoop smycka;
  QElapsedTimer hodiny;
  hodiny.start();
  QTimer dotaz;
  QObject::connect(&dotaz, &QTimer::timeout, [&] {
    // A loop nested in the handling of a posted event (a dialog opened by
    // QTimer::singleShot) is not woken for events posted just before it.
    QCoreApplication::sendPostedEvents();
    if (hotovo() || hodiny.hasExpired(ms))
      smycka.quit();
  });
  dotaz.start(1);
  if (!hotovo())
    smycka.exec();
  return hotovo();
}

void Zestarni(const QString &cesta) {
  // ReadWrite, since WriteOnly alone would empty the file, and the time can be set only while it
  // is open.
  QFile soubor(cesta);
  ASSERT_TRUE(soubor.open(QIODevice::ReadWrite)) << cesta.toStdString();
  ASSERT_TRUE(soubor.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
}

QStringList PolozkySlozky(const QString &slozka) {
  // QDir::System brings in FIFOs and broken links, which the listing would otherwise pass over.
  return QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot,
                                QDir::Name);
}
