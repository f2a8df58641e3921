// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OtazkyOkna.h"

#include "ui/NejlepsiAZaznamy.h"
#include "widgets/Zpravy.h"

#include <QCoreApplication>

// Puts questions to the player over the window `okno` and passes the answers back, handing the
// table of best scores and the return to the editor on to others. It keeps `okno` and `nejlepsi`
// without owning them, so both must outlive it.
TOtazkyOkna::TOtazkyOkna(QWidget *okno, TNejlepsiAZaznamy &nejlepsi,
                         std::function<void()> zpetDoEditoru)
    : okno_(okno), nejlepsi_(nejlepsi),
      zpetDoEditoru_(std::move(zpetDoEditoru)) {}

bool TOtazkyOkna::Pokracovat(int level, int skore) {
  return Zpravy::Potvrd(
      okno_,
      QCoreApplication::translate(
          "THlavniOkno", "Pokračovat v rozehrané hře (level %1, skóre %2)?")
          .arg(level)
          .arg(skore));
}

std::optional<QString> TOtazkyOkna::Jmeno(int skore, const QString &navrh) {
  // The answer is passed on as it comes, so a caller must allow for there being no name.
  return Zpravy::Zeptej(
      okno_,
      QCoreApplication::translate("THlavniOkno",
                                  "Skóre %1 patří mezi nejlepší. Vaše jméno:")
          .arg(skore),
      navrh, QCoreApplication::translate("THlavniOkno", "Zapsat"),
      QCoreApplication::translate("THlavniOkno", "Nezapisovat"));
}

void TOtazkyOkna::UkazNejlepsi(const TNejlepsiSkore &tabulka,
                               std::optional<int> misto) {
  nejlepsi_.ukazNejlepsi(tabulka, misto);
}

// Called without a check: an empty function given to the constructor would throw here.
void TOtazkyOkna::ZpetDoEditoru() { zpetDoEditoru_(); }
