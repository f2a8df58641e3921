// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UmisteniOkna.h"

#include "ui/RozvrzeniOkna.h"

#include <algorithm>

// Shrinks a field that does not fit, keeping its proportions, raises it to the least size, and
// finally cuts it to the room there is.
TUmisteniOkna UmisteniOkna(const QRect &dostupne, const QSize &navic) {
  constexpr const TRozvrzeniOkna &R = RozvrzeniOkna;
  const QSize misto =
      (dostupne.size() - navic - QSize(R.sirkaSloupce, 0)).expandedTo({1, 1});
  QSize pole(R.sirkaPole, R.vyskaPole);
  if (pole.width() > misto.width() || pole.height() > misto.height())
    pole.scale(misto, Qt::KeepAspectRatio);
  pole = pole.expandedTo({R.nejmensiSirkaPole, R.nejmensiVyskaPole})
             .boundedTo(misto);
  const QSize klient = pole + QSize(R.sirkaSloupce, 0);
  const QSize okno = klient + navic;
  // In an area starting at 0 and 1000 wide, a 980 window wanted at 30 goes to 20; one of 1100 goes
  // to 0, as the upper bound never falls below the lower.
  const auto dovnitr = [](int poloha, int zacatek, int delka, int sirka) {
    return std::clamp(poloha, zacatek,
                      std::max(zacatek, zacatek + delka - sirka));
  };
  return {
      {dovnitr(R.oknoLeft, dostupne.left(), dostupne.width(), okno.width()),
       dovnitr(R.oknoTop, dostupne.top(), dostupne.height(), okno.height())},
      klient};
}
