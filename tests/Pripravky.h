// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared test fixtures: a data folder of our own, levels written from readable
// grids, and a stand-in for the main window that records what the game writes.

#include "storage/LevelSoubor.h"
#include "storage/UlozisteLevelu.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The failure's text, empty when there was none: for expectations and the
// messages of failed ones.
template <typename T> std::string TextChyby(const TVysledek<T> &vysledek) {
  return vysledek ? std::string() : vysledek.chyba().text.toStdString();
}
inline std::string TextChyby(const std::optional<TChyba> &chyba) {
  return chyba ? chyba->text.toStdString() : std::string();
}

// A level from up to 17 rows of up to 16 characters, row 1 first, in the
// level text's characters: '.' is an empty cell, a digit its code. Cells and
// rows not given are empty.
TMapa Mapa(const std::vector<std::string_view> &radky);
inline TMapa Mapa(std::initializer_list<std::string_view> radky) {
  return Mapa(std::vector<std::string_view>(radky));
}

// While it lives, the player's data folder (their levels and scores) is a
// fresh temporary one.
class TDomovHrace {
public:
  TDomovHrace();
  ~TDomovHrace();
  TDomovHrace(const TDomovHrace &) = delete;
  TDomovHrace &operator=(const TDomovHrace &) = delete;

  QString slozka() const { return dir_.path(); }

private:
  QTemporaryDir dir_;
  QByteArray puvodni_;
};

// A BMP file put together field by field, to make pictures no writer makes.
// The fields go where the info header of size `hlavicka` keeps them (12: the
// OS/2 one with 16-bit sizes; 40 and larger: the Windows ones); other sizes
// get only their size field.
struct TBmp {
  quint32 hlavicka = 40;
  qint32 sirka = 1;
  qint32 vyska = 1;
  quint16 rovin = 1;
  quint16 bitu = 24;
  quint32 komprese = 0;
  quint32 velikostDat = 0;
  quint32 barev = 0;
  std::vector<quint32> masky{}; // after a 40-byte header, inside larger ones
  QByteArray paleta{};
  QByteArray pixely{};
  // Where the pixels start; right after the palette unless set, and any gap
  // before them is filled with 0xEE.
  std::optional<quint32> zacatekPixelu{};

  QByteArray data() const;
};

// The levels and pictures the program ships, beside the test programs in the
// build tree, with the player's levels.
TUlozisteLevelu LevelyProgramu();

// A data folder with pictures and levels, and a player's folder of its own,
// with a store of their levels for the game to read them.
class TDataHry {
public:
  explicit TDataHry(QSize kulicka = {10, 10}, QSize plosina = {100, 20});

  QString slozka() const { return dir_.path(); }
  QString cesta(const QString &relativni) const;
  void zapisLevel(int cislo, const TMapa &mapa);
  void zapisSoubor(const QString &relativni, const QByteArray &data);
  void zapisObrazek(const QString &relativni, QSize velikost, QColor barva);
  void smaz(const QString &relativni);
  // A level in the player's own folder.
  void zapisLevelHrace(int cislo, const TMapa &mapa);
  const TUlozisteLevelu &levely() const { return levely_; }

  TDomovHrace domov;

private:
  QTemporaryDir dir_;
  TUlozisteLevelu levely_; // after the player's folder is set
};

// A file's bytes; empty if it cannot be read.
QByteArray ObsahSouboru(const QString &cesta);
// Writes the bytes as the file, failing the test if it cannot.
void ZapisSoubor(const QString &cesta, const QByteArray &data);
// Turns the event loop until `hotovo` holds or `ms` milliseconds pass;
// whether it held. Unlike QTest::qWaitFor it does not sleep between turns, so
// timers of a millisecond tick as they would in the program.
bool Dokud(const std::function<bool()> &hotovo, int ms = 60'000);
// The file's contents stamped an hour old, as if written in an earlier
// session: what is found out of it may be kept by its identity.
void Zestarni(const QString &cesta);
// Every entry of the folder, by name: hidden ones too, as a temporary file
// starts with a dot.
QStringList PolozkySlozky(const QString &slozka);
// What the name's own entry is, not what a link there points to.
struct stat ZaznamNazvu(const QString &cesta);

// A FIFO at the path: opening it for reading would wait for a writer.
void VytvorFifo(const QString &cesta);
