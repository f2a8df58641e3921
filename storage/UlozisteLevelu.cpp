// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UlozisteLevelu.h"

#include "storage/Cesty.h"
#include "storage/ZapisSouboru.h"

#include <QCoreApplication>
#include <QDir>

#include <set>
#include <utility>

namespace {

// Maps level numbers to files in two folders, the shipped one and the player's, and loads and
// saves through LevelSoubor and ZapisSouboru. Reading asks Soubor, which prefers the player's
// entry. Both saves first pass Odmitnuti; UlozNovy then picks a free number in the folder
// cilovaSlozka gives, while Prepis writes to the player's folder alone. An unknown player's folder
// is kept in hrace_ as an error, so lookups go on without it and a save that needs it reports the
// reason.
QString jmeno(int cislo) { return QStringLiteral("level_%1.map").arg(cislo); }

// The number a level file's name gives, as `jmeno` writes it; 0 for any
// other name.
int cisloZeJmena(const QString &nazev) {
  bool ok = false;
  // Cuts off the 6 characters of "level_" and the 4 of ".map": "level_12.map" has 12, so 2 are
  // left, "12". The name must have at least 10 characters, as sliced does not allow a negative
  // length. Writing the number back and comparing refuses other spellings, such as
  // "level_007.map".
  const int cislo = nazev.sliced(6, nazev.size() - 10).toInt(&ok);
  return ok && cislo >= 1 && cislo <= Cihlobij::NejvyssiCisloLevelu &&
                 jmeno(cislo) == nazev
             ? cislo
             : 0;
}

QString slozkaHraceNeznama(const QString &proc) {
  return QCoreApplication::translate("TUlozisteLevelu",
                                     "složku pro data hráče nelze určit (%1)")
      .arg(proc);
}

// Keeps the kind of the failure it wraps, so a caller can still tell the causes apart; only the
// text gains the level's path.
TChyba nelzeUlozitDo(const QString &cesta, TDruhChyby druh,
                     const QString &proc) {
  return {druh, cesta,
          QCoreApplication::translate("TUlozisteLevelu",
                                      "Level nelze ulozit do %1: %2")
              .arg(QDir::toNativeSeparators(cesta), proc)};
}

TVysledek<QString> levelyHrace(const TVysledek<QString> &slozkaHrace) {
  if (!slozkaHrace)
    return slozkaHrace.chyba();
  return QDir(*slozkaHrace).filePath(QStringLiteral("maps"));
}

} // namespace

TUlozisteLevelu::TUlozisteLevelu(QString slozkaDat,
                                 TVysledek<QString> slozkaHrace)
    : slozkaDat_(std::move(slozkaDat)), hrace_(levelyHrace(slozkaHrace)) {}

// The shipped folder is tried first, so in a copy the player keeps, a new level can be saved even
// when hrace_ holds an error.
TVysledek<QString> TUlozisteLevelu::cilovaSlozka() const {
  const QString dodane = SlozkaDodanych();
  if (Cesty::KopieHrace(dodane))
    return dodane;
  if (!hrace_)
    return TChyba{
        TDruhChyby::NeznamaSlozka,
        {},
        QCoreApplication::translate("TUlozisteLevelu", "Level nelze ulozit: %1")
            .arg(slozkaHraceNeznama(hrace_.chyba().text))};
  return *hrace_;
}

QString TUlozisteLevelu::SlozkaDodanych() const {
  return Cesty::Cesta(slozkaDat_, u"maps");
}

QString TUlozisteLevelu::SlozkaHrace() const {
  return hrace_ ? *hrace_ : QString();
}

QString TUlozisteLevelu::SouborHrace(int cislo) const {
  const QString slozka = SlozkaHrace();
  // An empty folder must not reach QDir, which would take it for the working directory.
  return slozka.isEmpty() ? QString() : QDir(slozka).filePath(jmeno(cislo));
}

// With no entry in the player's folder this gives the shipped path, whether or not a file is
// there; for a missing level the error then comes from Cti.
QString TUlozisteLevelu::Soubor(int cislo) const {
  const QString hrace = SouborHrace(cislo);
  if (Cesty::Zabrano(hrace))
    return hrace;
  return QDir(SlozkaDodanych()).filePath(jmeno(cislo));
}

bool TUlozisteLevelu::Existuje(int cislo) const {
  return Cesty::Zabrano(SouborHrace(cislo)) ||
         Cesty::Zabrano(QDir(SlozkaDodanych()).filePath(jmeno(cislo)));
}

bool TUlozisteLevelu::JeHrace(int cislo) const {
  return !SouborHrace(cislo).isEmpty() && Soubor(cislo) == SouborHrace(cislo);
}

// Fills gaps: with levels 1, 2 and 4 present it gives 3, and from `od` 4 it gives 5.
int TUlozisteLevelu::PrvniVolneCislo(int od) const {
  int cislo = od;
  while (Existuje(cislo))
    ++cislo;
  return cislo;
}

// Every number there is an entry for, up to the first gap and past it: one
// listing of each folder rather than a look at each number, so thousands of
// levels are counted at once.
std::vector<int> TUlozisteLevelu::Cisla() const {
  // The set merges a number found in both folders into one and keeps the order ascending, so the
  // listings need no sorting.
  std::set<int> cisla;
  // Any entry at all by a level's name, as for Existuje.
  const QDir::Filters vse =
      QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
  for (const QString &slozka : {SlozkaHrace(), SlozkaDodanych()}) {
    if (slozka.isEmpty())
      continue;
    // QDir matches name filters without regard to case unless told otherwise, so "LEVEL_1.MAP" can
    // be listed too; cisloZeJmena drops it.
    const QStringList nazvy = QDir(slozka).entryList(
        {QStringLiteral("level_*.map")}, vse, QDir::NoSort);
    for (const QString &nazev : nazvy)
      if (const int cislo = cisloZeJmena(nazev); cislo > 0)
        cisla.insert(cislo);
  }
  return {cisla.begin(), cisla.end()};
}

void TUlozisteLevelu::UklidOpustene() const {
  // Gets the target's name taken out of the temporary one: ".level_3.map.a1B2c3" gives
  // "level_3.map". The start and end are tested first because cisloZeJmena cuts by position and
  // needs both parts present.
  const auto level = [](const QString &cil) {
    return cil.startsWith(QLatin1String("level_")) &&
           cil.endsWith(QLatin1String(".map")) && cisloZeJmena(cil) > 0;
  };
  if (const QString vlastni = SlozkaHrace(); !vlastni.isEmpty())
    ZapisSouboru::UklidOpustene(vlastni, level);
  if (const QString dodane = SlozkaDodanych(); Cesty::KopieHrace(dodane))
    ZapisSouboru::UklidOpustene(dodane, level);
}

TVysledek<TMapa> TUlozisteLevelu::Cti(int cislo) const {
  return LevelSoubor::Cti(Soubor(cislo));
}

TVysledek<void> TUlozisteLevelu::Odmitnuti(const TMapa &kody) {
  if (!Cihlobij::LzeDohrat(kody))
    return TChyba{TDruhChyby::Nevhodny,
                  {},
                  QCoreApplication::translate(
                      "TUlozisteLevelu",
                      "Level nelze uložit: nemá žádnou cihlu, "
                      "kterou by šlo rozbít, takže by nešel dohrát.")};
  return {};
}

TVysledek<TUlozenyLevel> TUlozisteLevelu::UlozNovy(const TMapa &kody) const {
  if (const TVysledek<void> odmitnuti = Odmitnuti(kody); !odmitnuti)
    return odmitnuti.chyba();
  const QByteArray data = LevelSoubor::Zapis(kody);
  const TVysledek<QString> slozka = cilovaSlozka();
  if (!slozka)
    return slozka.chyba();
  TUlozenyLevel novy;
  novy.slozka = *slozka;
  // The result is held back until a number is chosen, so that the error can name the level's file.
  const bool zalozena = QDir().mkpath(novy.slozka);
  // Another program may save a level between the look and the rename; the
  // level then goes under the next free number.
  for (novy.cislo = PrvniVolneCislo();;
       novy.cislo = PrvniVolneCislo(novy.cislo + 1)) {
    novy.cesta = QDir(novy.slozka).filePath(jmeno(novy.cislo));
    if (!zalozena)
      return nelzeUlozitDo(novy.cesta, TDruhChyby::NelzeZapsat,
                           QCoreApplication::translate(
                               "TUlozisteLevelu", "slozku nelze vytvorit"));
    // Never replaces: any entry at all takes its name, and a name nothing
    // can be saved under must not be tried again.
    const TVysledek<void> zapis = ZapisSouboru::ZapisNovy(novy.cesta, data);
    if (zapis)
      return novy;
    // Only a taken name is worth another number. Other failures, such as a full disk, end the
    // loop, which would otherwise try number after number.
    if (zapis.chyba().druh != TDruhChyby::Obsazeno)
      return nelzeUlozitDo(novy.cesta, zapis.chyba().druh, zapis.chyba().text);
  }
}

// Unlike UlozNovy, this goes to the player's folder even where new levels go to the shipped one,
// so a shipped file stays as it was.
TVysledek<TUlozenyLevel> TUlozisteLevelu::Prepis(int cislo,
                                                 const TMapa &kody) const {
  if (const TVysledek<void> odmitnuti = Odmitnuti(kody); !odmitnuti)
    return odmitnuti.chyba();
  const TUlozenyLevel prepsany{cislo, SlozkaHrace(), SouborHrace(cislo)};
  // Must come before mkpath: with the folder unknown, the paths in `prepsany` are empty.
  if (!hrace_)
    return TChyba{TDruhChyby::NeznamaSlozka,
                  {},
                  QCoreApplication::translate("TUlozisteLevelu",
                                              "Level nelze ulozit: %1.")
                      .arg(slozkaHraceNeznama(hrace_.chyba().text))};
  if (!QDir().mkpath(prepsany.slozka))
    return nelzeUlozitDo(prepsany.cesta, TDruhChyby::NelzeZapsat,
                         QCoreApplication::translate("TUlozisteLevelu",
                                                     "slozku nelze vytvorit"));
  const TVysledek<void> zapis =
      ZapisSouboru::Nahrad(prepsany.cesta, LevelSoubor::Zapis(kody));
  if (!zapis)
    return nelzeUlozitDo(prepsany.cesta, zapis.chyba().druh,
                         zapis.chyba().text);
  return prepsany;
}
