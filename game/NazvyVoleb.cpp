// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NazvyVoleb.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace {

// Both strings are untranslated keys that QT_TRANSLATE_NOOP only marks; the functions below
// translate them on each call, in the same "Rychlost" context.
struct TNazvy {
  const char *nazev;
  const char *vMenu;
};
// In the order of Rychlosti::Vsechny.
constexpr std::array<TNazvy, Rychlosti::Vsechny.size()> Nazvy{{
    {QT_TRANSLATE_NOOP("Rychlost", "Pomalá"),
     QT_TRANSLATE_NOOP("Rychlost", "&Pomalá")},
    {QT_TRANSLATE_NOOP("Rychlost", "Běžná"),
     QT_TRANSLATE_NOOP("Rychlost", "&Běžná")},
    {QT_TRANSLATE_NOOP("Rychlost", "Rychlá"),
     QT_TRANSLATE_NOOP("Rychlost", "&Rychlá")},
    {QT_TRANSLATE_NOOP("Rychlost", "Nejrychlejší"),
     QT_TRANSLATE_NOOP("Rychlost", "&Nejrychlejší")},
    {QT_TRANSLATE_NOOP("Rychlost", "Zrychlující"),
     QT_TRANSLATE_NOOP("Rychlost", "&Zrychlující")},
}};

} // namespace

QString NazevRychlosti(TRychlost rychlost) {
  // Any speed that accelerates takes the last name, listed in the table or not, so that entry must
  // stay last.
  if (rychlost.zrychluje())
    return QCoreApplication::translate("Rychlost", Nazvy.back().nazev);
  const int poradi = Rychlosti::Poradi(rychlost);
  // A negative position means the speed is not in the table.
  if (poradi >= 0)
    return QCoreApplication::translate("Rychlost", Nazvy[poradi].nazev);
  // The count is divided by 1000 to give milliseconds: 12500 shows as 12.5, with the default
  // locale's decimal mark and at most six significant digits.
  return QCoreApplication::translate("Rychlost", "%1 ms na krok")
      .arg(QLocale().toString(
          static_cast<double>(rychlost.pocatek().count()) / 1000.0, 'g', 6));
}

// A speed outside the table falls back to its plain name, which has no accelerator.
QString NazevRychlostiVMenu(TRychlost rychlost) {
  const int poradi = Rychlosti::Poradi(rychlost);
  return poradi >= 0
             ? QCoreApplication::translate("Rychlost", Nazvy[poradi].vMenu)
             : NazevRychlosti(rychlost);
}

// Every value but Plynule reads as the classic steering.
QString NazevOvladani(TOvladaniPlosiny ovladani) {
  return ovladani == TOvladaniPlosiny::Plynule
             ? QCoreApplication::translate("Ovladani", "Plynulé")
             : QCoreApplication::translate("Ovladani", "Klasické");
}
