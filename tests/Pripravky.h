#pragma once

// Shared test fixtures: a data folder of our own, levels written from readable
// grids, and a stand-in for the main window that records what the game writes.

#include "game/LevelSoubor.h"
#include "game/OknoHry.h"
#include "game/Plocha.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

// A level from up to 17 rows of 16 characters, row 1 first: '.' is an empty
// cell, a digit its code. Rows not given are empty.
TMapa Mapa(const std::vector<std::string_view> &radky);
inline TMapa Mapa(std::initializer_list<std::string_view> radky) {
  return Mapa(std::vector<std::string_view>(radky));
}

// A data folder with pictures and levels, which the game reads while the
// object lives.
class TDataHry {
public:
  explicit TDataHry(QSize kulicka = {10, 10}, QSize plosina = {100, 20});
  ~TDataHry();

  QString slozka() const { return dir_.path(); }
  QString cesta(const QString &relativni) const;
  void zapisLevel(int cislo, const TMapa &mapa);
  void zapisSoubor(const QString &relativni, const QByteArray &data);
  void zapisObrazek(const QString &relativni, QSize velikost, QColor barva);
  void smaz(const QString &relativni);

private:
  QTemporaryDir dir_;
  QString puvodniKoren_;
};

// What the game wrote into the main window.
class TOknoNaZkousku : public TOknoHry {
public:
  TPlocha &plocha() override { return plocha_; }
  void napisHodnotu(THodnota hodnota, int cislo) override;
  void ukazGameOver(bool ukazat) override { gameOver = ukazat; }
  void povolTlacitko(TTlacitko tlacitko, bool povolit) override;
  void zamer(TTlacitko tlacitko) override { fokus = tlacitko; }
  void ukazNaPoli(const TZpravaNaPoli &zprava) override { naPoli = zprava; }
  void beziMicek(bool bezi) override { micekBezi = bezi; }
  void zprava(const QString &text) override;
  void chyba(const QString &text) override;

  QString hodnota(THodnota h) const;
  bool povoleno(TTlacitko t) const { return povolena.at(t); }

  TPlocha plocha_;
  std::map<THodnota, QString> hodnoty;
  bool gameOver = false;
  std::map<TTlacitko, bool> povolena{{TTlacitko::Start, true},
                                     {TTlacitko::Pauza, true},
                                     {TTlacitko::Pokracuj, true}};
  std::optional<TTlacitko> fokus = TTlacitko::Start;
  TZpravaNaPoli naPoli;
  bool micekBezi = false;
  QStringList zpravy;
  QStringList chyby;
  // Called while a box is open, to look at the game as the box sees it.
  std::function<void()> priBoxu;
};
