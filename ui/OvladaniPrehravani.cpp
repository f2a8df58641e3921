// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OvladaniPrehravani.h"

#include "game/Hra.h"
#include "ui/RozvrzeniOkna.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr const TRozvrzeniOkna &R = RozvrzeniOkna;
constexpr int Mezera = 3; // between two buttons on a row

} // namespace

TOvladaniPrehravani::TOvladaniPrehravani(THra &hra, QWidget *rodic)
    : QWidget(rodic), hra_(hra) {
  setObjectName(QStringLiteral("prehravac"));
  btnPrepniPrehravani = pridej("btnPrepniPrehravani", QString(), 0);
  connect(btnPrepniPrehravani, &QPushButton::clicked, this,
          [this] { hra_.PrehravejDal(!hra_.prehravaniBezi()); });
  skupinaNasobku = new QButtonGroup(this);
  skupinaNasobku->setObjectName(QStringLiteral("skupinaNasobku"));
  const struct {
    int nasobek;
    const char *jmeno;
  } nasobky[] = {{1, "btnNasobek1"},
                 {2, "btnNasobek2"},
                 {4, "btnNasobek4"},
                 {8, "btnNasobek8"}};
  int poradi = 0;
  for (const auto &[nasobek, jmeno] : nasobky) {
    QPushButton *tlacitko = pridej(jmeno, QStringLiteral("%1×").arg(nasobek),
                                   1 + poradi / 2, poradi % 2, 1);
    tlacitko->setCheckable(true);
    tlacitko->setChecked(nasobek == hra_.nasobekPrehravani());
    skupinaNasobku->addButton(tlacitko, nasobek);
    ++poradi;
  }
  connect(skupinaNasobku, &QButtonGroup::idClicked, this,
          [this](int nasobek) { hra_.setNasobekPrehravani(nasobek); });
  btnDalsiLevel = pridej(
      "btnDalsiLevel",
      QCoreApplication::translate("TOvladaniPrehravani", "Další level"), 3);
  connect(btnDalsiLevel, &QPushButton::clicked, this,
          [this] { hra_.PrehrajDalsiLevel(); });
  btnNaKonec =
      pridej("btnNaKonec",
             QCoreApplication::translate("TOvladaniPrehravani", "Na konec"), 4);
  connect(btnNaKonec, &QPushButton::clicked, this,
          [this] { hra_.PrehrajNaKonec(); });
  btnUkoncitPrehravani = pridej(
      "btnUkoncitPrehravani",
      QCoreApplication::translate("TOvladaniPrehravani", "Ukončit přehrávání"),
      5);
  connect(btnUkoncitPrehravani, &QPushButton::clicked, this,
          [this] { hra_.UkonciPrehravani(); });
  setGeometry(R.leftSloupce, R.topPrehravace, R.sirkaPrehravace,
              5 * R.radekPrehravace + R.vyskaTlacitka);
  hide();
}

// On a row of the bar: the whole row, or one of its two halves.
QPushButton *TOvladaniPrehravani::pridej(const char *jmeno, const QString &text,
                                         int radek, int sloupec, int sloupcu) {
  auto *tlacitko = new QPushButton(text, this);
  tlacitko->setObjectName(QLatin1String(jmeno));
  const int pul = (R.sirkaPrehravace - Mezera) / 2;
  tlacitko->setGeometry(sloupec * (pul + Mezera), radek * R.radekPrehravace,
                        sloupcu == 2 ? R.sirkaPrehravace : pul,
                        R.vyskaTlacitka);
  tlacitko->setAutoDefault(true);
  vejdiSe(tlacitko);
  return tlacitko;
}

void TOvladaniPrehravani::ukaz(const TStavOvladani &ovladani) {
  const QString text =
      ovladani.prehravat
          ? QCoreApplication::translate("TOvladaniPrehravani", "Přehrávat")
          : QCoreApplication::translate("TOvladaniPrehravani", "Pauza");
  if (btnPrepniPrehravani->text() != text) {
    btnPrepniPrehravani->setText(text);
    vejdiSe(btnPrepniPrehravani);
  }
  for (QPushButton *tlacitko : {btnPrepniPrehravani, btnDalsiLevel, btnNaKonec})
    tlacitko->setEnabled(ovladani.pretacet);
  setVisible(ovladani.prehravac);
}

QPushButton *TOvladaniPrehravani::tlacitko(TTlacitkoHry tlacitko) const {
  return tlacitko == TTlacitkoHry::PrepniPrehravani ? btnPrepniPrehravani
                                                    : btnUkoncitPrehravani;
}

// The column is narrow: a caption gets the largest size, up to the window's,
// at which it fits inside its button in whatever font stands in.
void TOvladaniPrehravani::vejdiSe(QPushButton *tlacitko) const {
  const int okraje = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin) +
                          style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  QFont pismo = font();
  for (int velikost = R.pismoOkna; velikost > 1; --velikost) {
    pismo.setPixelSize(velikost);
    if (QFontMetrics(pismo).horizontalAdvance(tlacitko->text()) + okraje <=
        tlacitko->width())
      break;
  }
  tlacitko->setFont(pismo);
}
