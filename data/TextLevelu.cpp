// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TextLevelu.h"

#include <algorithm>
#include <string_view>

namespace TextLevelu {

namespace {
// Row and column count from 1 and open the description as name:row:column, so a bad file can be
// found from the message alone.
TNactenaMrizka chyba(TChybaMrizky druh, const QString &jmeno, int radek,
                     int sloupec, const QString &co) {
  TNactenaMrizka vysledek;
  vysledek.chyba = druh;
  vysledek.radek = radek;
  vysledek.sloupec = sloupec;
  vysledek.popis =
      QStringLiteral("%1:%2:%3: %4").arg(jmeno).arg(radek).arg(sloupec).arg(co);
  return vysledek;
}

// Bytes outside printable ASCII come out as two hex digits, a tab as \x09. The cast to unsigned
// keeps bytes from 0x80 up from turning negative.
QString ukazZnak(char znak) {
  const auto bajt = static_cast<unsigned char>(znak);
  if (bajt >= 0x20 && bajt < 0x7f)
    return QStringLiteral("'%1'").arg(QLatin1Char(znak));
  return QStringLiteral("\\x%1").arg(bajt, 2, 16, QLatin1Char('0'));
}
} // namespace

TNactenaMrizka Cti(QByteArrayView text, const QString &jmeno) {
  using namespace Cihlobij;
  const std::string_view vse(text.data(), text.size());
  TNactenaMrizka vysledek;
  int cislo = 0; // of the line being read
  int radku = 0; // grid rows read so far
  std::size_t zacatek = 0;
  while (zacatek < vse.size()) {
    // Without a final newline find gives npos, which min cuts to the end of the text; with one, no
    // empty row follows it.
    const std::size_t konec = std::min(vse.find('\n', zacatek), vse.size());
    std::string_view radek = vse.substr(zacatek, konec - zacatek);
    zacatek = konec + 1;
    ++cislo;
    if (radek.ends_with('\r'))
      radek.remove_suffix(1);
    // Comments only above the grid, so a stray line in it cannot shift rows.
    if (radku == 0 && radek.starts_with('#'))
      continue;
    // Tested before the length, so even an empty line after the full grid counts as a row too
    // many.
    if (radku == Radku)
      return chyba(
          TChybaMrizky::MocRadku, jmeno, cislo, 1,
          QStringLiteral("radek navic, mrizka ma %1 radku").arg(Radku));
    const int delka = static_cast<int>(radek.size());
    // The column is the first missing or surplus character: a row of 3 reports column 4, a long
    // one Sloupcu + 1.
    if (delka != Sloupcu)
      return chyba(TChybaMrizky::SpatnaDelkaRadku, jmeno, cislo,
                   std::min(delka, Sloupcu) + 1,
                   QStringLiteral("radek ma %1 znaku, ma jich mit %2")
                       .arg(delka)
                       .arg(Sloupcu));
    ++radku;
    for (int sloupec = 1; sloupec <= Sloupcu; ++sloupec) {
      const char znak = radek[sloupec - 1];
      int kod = KodPrazdna;
      // An empty cell is written only as a dot; the digit 0 is refused.
      if (znak >= '1' && znak <= '0' + KodMax)
        kod = znak - '0';
      else if (znak != '.')
        return chyba(
            TChybaMrizky::SpatnyZnak, jmeno, cislo, sloupec,
            QStringLiteral("neplatny znak %1 (platne jsou . a 1 az %2)")
                .arg(ukazZnak(znak))
                .arg(KodMax));
      // radku was already raised for this row, so both coordinates count from 1.
      vysledek.kody[IndexBunky(sloupec, radku)] = kod;
    }
  }
  if (radku < Radku)
    return chyba(TChybaMrizky::MaloRadku, jmeno, cislo + 1, 1,
                 QStringLiteral("mrizka konci po %1 radcich, ma jich mit %2")
                     .arg(radku)
                     .arg(Radku));
  return vysledek;
}

} // namespace TextLevelu
