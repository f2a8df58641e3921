// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OvladaniPrehravani.h"

#include "game/Prehravac.h"
#include "ui/RozvrzeniOkna.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

#include <cstdlib>

namespace {

constexpr const TRozvrzeniOkna &R = RozvrzeniOkna;
constexpr int Mezera = 3; // between two buttons on a row

// The caption broken at the space nearest its middle; as it is without one.
QString naDvaRadky(const QString &text) {
  qsizetype zlom = -1;
  for (qsizetype i = text.indexOf(u' '); i >= 0; i = text.indexOf(u' ', i + 1))
    if (zlom < 0 ||
        std::abs(2 * i - text.size()) < std::abs(2 * zlom - text.size()))
      zlom = i;
  QString dva = text;
  if (zlom >= 0)
    dva[zlom] = u'\n';
  return dva;
}

} // namespace

TOvladaniPrehravani::TOvladaniPrehravani(TPrehravac &prehravac, QWidget *rodic)
    : QWidget(rodic), prehravac_(prehravac) {
  setObjectName(QStringLiteral("prehravac"));
  btnPrepniPrehravani = pridej("btnPrepniPrehravani", QString(), 0);
  connect(btnPrepniPrehravani, &QPushButton::clicked, this,
          [this] { prehravac_.PrehravejDal(!prehravac_.bezi()); });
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
    tlacitko->setChecked(nasobek == prehravac_.nasobek());
    skupinaNasobku->addButton(tlacitko, nasobek);
    ++poradi;
  }
  connect(skupinaNasobku, &QButtonGroup::idClicked, this,
          [this](int nasobek) { prehravac_.setNasobek(nasobek); });
  btnDalsiLevel = pridej(
      "btnDalsiLevel",
      QCoreApplication::translate("TOvladaniPrehravani", "Další level"), 3);
  connect(btnDalsiLevel, &QPushButton::clicked, this,
          [this] { prehravac_.NaDalsiLevel(); });
  btnNaKonec =
      pridej("btnNaKonec",
             QCoreApplication::translate("TOvladaniPrehravani", "Na konec"), 4);
  connect(btnNaKonec, &QPushButton::clicked, this,
          [this] { prehravac_.NaKonec(); });
  // The last row, with nothing below it: room for its long caption on two
  // lines.
  btnUkoncitPrehravani = pridej(
      "btnUkoncitPrehravani",
      QCoreApplication::translate("TOvladaniPrehravani", "Ukončit přehrávání"),
      5, 0, 2, R.vyskaTlacitka + fontMetrics().lineSpacing());
  connect(btnUkoncitPrehravani, &QPushButton::clicked, this,
          [this] { prehravac_.Ukonci(); });
  setGeometry(R.leftSloupce, R.topPrehravace, R.sirkaPrehravace,
              btnUkoncitPrehravani->geometry().bottom() + 1);
  hide();
}

// On a row of the bar: the whole row, or one of its two halves.
QPushButton *TOvladaniPrehravani::pridej(const char *jmeno, const QString &text,
                                         int radek, int sloupec, int sloupcu,
                                         int vyska) {
  auto *tlacitko = new QPushButton(this);
  tlacitko->setObjectName(QLatin1String(jmeno));
  const int pul = (R.sirkaPrehravace - Mezera) / 2;
  tlacitko->setGeometry(sloupec * (pul + Mezera), radek * R.radekPrehravace,
                        sloupcu == 2 ? R.sirkaPrehravace : pul, vyska);
  tlacitko->setAutoDefault(true);
  napis(tlacitko, text);
  return tlacitko;
}

void TOvladaniPrehravani::ukaz(const TStavOvladani &ovladani) {
  const QString text =
      ovladani.prehravat
          ? QCoreApplication::translate("TOvladaniPrehravani", "Přehrávat")
          : QCoreApplication::translate("TOvladaniPrehravani", "Pauza");
  if (btnPrepniPrehravani->text() != text)
    napis(btnPrepniPrehravani, text);
  for (QPushButton *tlacitko : {btnPrepniPrehravani, btnDalsiLevel, btnNaKonec})
    tlacitko->setEnabled(ovladani.pretacet);
  setVisible(ovladani.prehravac);
}

QPushButton *TOvladaniPrehravani::tlacitko(TTlacitkoHry tlacitko) const {
  return tlacitko == TTlacitkoHry::PrepniPrehravani ? btnPrepniPrehravani
                                                    : btnUkoncitPrehravani;
}

// The column is narrow. A caption keeps the window's font: one too wide for
// its button goes on two lines where the button is tall enough for them.
// Only a caption that fits neither way, in whatever font stands in for the
// window's, gets the largest smaller size at which it fits.
void TOvladaniPrehravani::napis(QPushButton *tlacitko,
                                const QString &text) const {
  const int okraje = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin) +
                          style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  const QString dvaRadky = naDvaRadky(text);
  QString popisek = text;
  QFont pismo = font();
  for (int velikost = R.pismoOkna; velikost > 1; --velikost) {
    pismo.setPixelSize(velikost);
    const QFontMetrics miry(pismo);
    if (miry.horizontalAdvance(text) + okraje <= tlacitko->width())
      break;
    if (dvaRadky != text &&
        R.vyskaTlacitka + miry.lineSpacing() <= tlacitko->height() &&
        miry.boundingRect(QRect(), 0, dvaRadky).width() + okraje <=
            tlacitko->width()) {
      popisek = dvaRadky;
      break;
    }
  }
  tlacitko->setText(popisek);
  tlacitko->setFont(pismo);
}
