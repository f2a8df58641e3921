// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SloupecHry.h"

#include "ui/OvladaniPrehravani.h"
#include "ui/Pojmenuj.h"
#include "ui/PoleSeSloupcem.h"
#include "ui/RozvrzeniOkna.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

constexpr const TRozvrzeniOkna &R = RozvrzeniOkna;

// In the column, at its designed place.
QLabel *popisek(TPoleSeSloupcem *klient, const char *jmeno, const QString &text,
                int left, int top) {
  auto *label = Pojmenuj(new QLabel(text, klient), jmeno);
  label->move(left, top);
  label->adjustSize();
  klient->pridejDoSloupce(label);
  return label;
}

// Captions are sized to their text in whatever font stands in for the
// window's. A value stays at its designed left unless its caption came out
// wider than the designed width; then it moves right by the difference, so
// the caption never runs into it.
int vedle(const QLabel *popis, int sirkaPopisu, int left) {
  const int mezera = left - (popis->x() + sirkaPopisu);
  return std::max(left, popis->x() + popis->width() + mezera);
}

// A caption and its value on one line of the column; the value, blank.
QLabel *radek(TPoleSeSloupcem *klient, const TRozvrzeniOkna::TRadek &r,
              const char *jmenoPopisu, const QString &text,
              const char *jmenoHodnoty) {
  const QLabel *popis =
      popisek(klient, jmenoPopisu, text, R.leftSloupce, r.top);
  return popisek(klient, jmenoHodnoty, QString(),
                 vedle(popis, r.sirkaPopisu, r.leftHodnoty), r.top);
}

QPushButton *tlacitko(TPoleSeSloupcem *klient, const char *jmeno,
                      const QString &text, int top) {
  auto *button = Pojmenuj(new QPushButton(text, klient), jmeno);
  button->setGeometry(R.leftSloupce, top, R.sirkaTlacitka, R.vyskaTlacitka);
  // A focused button is pressed by Enter as well as by the space bar.
  button->setAutoDefault(true);
  klient->pridejDoSloupce(button);
  return button;
}

} // namespace

TSloupecHry::TSloupecHry(TPoleSeSloupcem *klient) : klient_(klient) {
  lblLevel =
      radek(klient, R.level, "lblTextLevel",
            QCoreApplication::translate("THlavniOkno", "Level: "), "lblLevel");
  lblSkore =
      radek(klient, R.skore, "lblTextSkore",
            QCoreApplication::translate("THlavniOkno", "Score: "), "lblSkore");
  lblGameOver =
      popisek(klient, "lblGameOver", QString(), R.leftSloupce, R.topKonce);
  napisKonec(TKonecHry::GameOver);
  lblGameOver->hide();
  lblZivoty =
      radek(klient, R.zivoty, "lblTextZivoty",
            QCoreApplication::translate("THlavniOkno", "Zivoty:"), "lblZivoty");

  btnStart = ::tlacitko(klient, "btnStart",
                        QCoreApplication::translate("THlavniOkno", "Start"),
                        R.topStart);
  btnPauza = ::tlacitko(klient, "btnPauza",
                        QCoreApplication::translate("THlavniOkno", "Pauza"),
                        R.topPauza);
  btnPokracuj = ::tlacitko(
      klient, "btnPokracuj",
      QCoreApplication::translate("THlavniOkno", "Pokracuj"), R.topPokracuj);
  QWidget::setTabOrder(btnStart, btnPauza);
  QWidget::setTabOrder(btnPauza, btnPokracuj);
}

void TSloupecHry::pridejPrehravac(TPrehravac &hra) {
  prehravac = new TOvladaniPrehravani(hra, klient_);
  klient_->pridejDoSloupce(prehravac);
}

void TSloupecHry::ukazHodnoty(const TPartie &partie) {
  napisHodnotu(lblLevel, TZobrazeniHry::Level(partie));
  napisHodnotu(lblSkore, TZobrazeniHry::Skore(partie));
  napisHodnotu(lblZivoty, QString::number(TZobrazeniHry::Zivoty(partie)));
}

void TSloupecHry::ukazKonec(TKonecHry konec) {
  if (konec != TKonecHry::Rozehrana)
    napisKonec(konec);
  lblGameOver->setVisible(konec != TKonecHry::Rozehrana);
}

// The button that goes on next gets the focus before the others go off or
// out of sight, so the focus never wanders along the row. While a record is
// watched the viewer's bar stands in for the three buttons.
void TSloupecHry::ukaz(const TStavOvladani &o) {
  const std::pair<QPushButton *, bool> tlacitka[] = {
      {btnStart, o.start}, {btnPauza, o.pauza}, {btnPokracuj, o.pokracuj}};
  const auto ukazTlacitka = [&](bool ukazat) {
    for (const auto &[tlacitko, povolit] : tlacitka)
      tlacitko->setVisible(ukazat);
  };
  for (const auto &[tlacitko, povolit] : tlacitka)
    if (povolit)
      tlacitko->setEnabled(true);
  if (o.prehravac)
    prehravac->ukaz(o);
  else
    ukazTlacitka(true);
  tlacitko(o.fokus)->setFocus();
  for (const auto &[tlacitko, povolit] : tlacitka)
    if (!povolit)
      tlacitko->setEnabled(false);
  if (o.prehravac)
    ukazTlacitka(false);
  else
    prehravac->ukaz(o);
}

void TSloupecHry::bezHry() {
  for (QPushButton *tlacitko : {btnStart, btnPauza, btnPokracuj})
    tlacitko->setEnabled(false);
}

QPushButton *TSloupecHry::tlacitko(TTlacitkoHry tlacitko) const {
  switch (tlacitko) {
  case TTlacitkoHry::Start:
    return btnStart;
  case TTlacitkoHry::Pauza:
    return btnPauza;
  case TTlacitkoHry::Pokracuj:
    break;
  case TTlacitkoHry::PrepniPrehravani:
  case TTlacitkoHry::UkoncitPrehravani:
    return prehravac->tlacitko(tlacitko);
  }
  return btnPokracuj;
}

void TSloupecHry::napisHodnotu(QLabel *label, const QString &text) {
  if (label->text() == text)
    return;
  label->setText(text);
  vejdiSe(label, R.pismoOkna);
}

// The column is narrow: a text gets the largest size, up to the given one,
// at which it ends inside the window in whatever font stands in.
void TSloupecHry::vejdiSe(QLabel *label, int nejvetsi) const {
  QFont pismo = label->font();
  for (int velikost = nejvetsi; velikost > 1; --velikost) {
    pismo.setPixelSize(velikost);
    if (label->x() + QFontMetrics(pismo).horizontalAdvance(label->text()) <=
        klient_->konecSloupce())
      break;
  }
  label->setFont(pismo);
  label->adjustSize();
}

void TSloupecHry::napisKonec(TKonecHry konec) {
  const bool vyhra = konec == TKonecHry::Vyhra;
  lblGameOver->setText(
      vyhra ? QCoreApplication::translate("THlavniOkno", "Vítězství!")
            : QCoreApplication::translate("THlavniOkno", "Game Over"));
  QPalette barvy = lblGameOver->palette();
  barvy.setColor(QPalette::WindowText, vyhra ? Qt::darkGreen : Qt::red);
  lblGameOver->setPalette(barvy);
  vejdiSe(lblGameOver, R.pismoKonce);
}
