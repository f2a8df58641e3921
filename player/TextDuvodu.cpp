// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/TextDuvodu.h"

#include "player/Zaznam.h"

#include <QCoreApplication>

// Turns the outcome of reading or verifying a game record into a line of text for the player.
// TextDuvodu() picks a sentence by the reason's code and puts the reason's numbers into its
// placeholders; for a mismatched ending it calls TextKonce() to turn two of them into words. Both
// functions keep no state and look their texts up under one translation context, "DuvodZaznamu",
// with the Czech source text as the key. Rewording a source text therefore detaches its existing
// translations, and the player sees the Czech text until they are updated.
QString TextKonce(TKonecHry konec) {
  switch (konec) {
  case TKonecHry::GameOver:
    return QCoreApplication::translate("DuvodZaznamu", "game over");
  case TKonecHry::Vyhra:
    return QCoreApplication::translate("DuvodZaznamu", "výhra");
  default:
    // Takes any value but the two above, including one cast from a number that matches no
    // enumerator, so some text always comes back.
    return QCoreApplication::translate("DuvodZaznamu", "nedohráno");
  }
}

// What the three numbers mean depends on the code alone: whoever creates a reason must fill cisla
// in the order its case below reads them, and a case that needs fewer ignores the rest. The switch
// has no default, so a compiler with enum-switch warnings on can point out a code added without a
// text.
QString TextDuvodu(const TDuvodZaznamu &duvod) {
  // Copies cisla and names its parts; the binding compiles only while cisla has exactly three
  // elements.
  const auto [a, b, c] = duvod.cisla;
  switch (duvod.kod) {
  // The limit must arrive already in MiB, since nothing is converted here: an a of 16 reads "větší
  // než 16 MiB".
  case TKodDuvodu::PrilisVelky:
    return QCoreApplication::translate(
               "DuvodZaznamu",
               "soubor je větší než %1 MiB, žádný záznam hry tak velký není")
        .arg(a);
  case TKodDuvodu::NeniZaznam:
    return QCoreApplication::translate(
        "DuvodZaznamu", "není to záznam hry (chybí značka na začátku)");
  case TKodDuvodu::KonciVHlavicce:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "záznam je zkrácený (končí v hlavičce)");
  // Each arg() fills the lowest-numbered placeholder still left, so the calls must follow the
  // numbering, not the word order of a translation, which may move %1 to %3 about freely. With
  // cisla {7, 1, 3} the text says format 7, readable versions 1 to 3.
  case TKodDuvodu::Verze:
    return QCoreApplication::translate(
               "DuvodZaznamu",
               "záznam má formát verze %1, tento program čte verze %2 až %3")
        .arg(a)
        .arg(b)
        .arg(c);
  // The adjacent literals join into one source text before the lookup, so where they are split
  // makes no difference to the translation key.
  case TKodDuvodu::Pravidla:
    return QCoreApplication::translate(
               "DuvodZaznamu",
               "hra byla hrána podle pravidel verze %1, tento program hraje "
               "podle verze %2")
        .arg(a)
        .arg(b);
  case TKodDuvodu::KontrolniSoucet:
    return QCoreApplication::translate(
        "DuvodZaznamu",
        "kontrolní součet nesouhlasí: záznam je poškozený nebo zkrácený");
  case TKodDuvodu::Interval:
    return QCoreApplication::translate(
               "DuvodZaznamu", "interval kroku mimo povolený rozsah (%1)")
        .arg(a);
  case TKodDuvodu::VyhrazenyBajt:
    return QCoreApplication::translate(
               "DuvodZaznamu", "vyhrazený bajt mimo povolený rozsah (%1)")
        .arg(a);
  case TKodDuvodu::PrubehRychlosti:
    return QCoreApplication::translate(
               "DuvodZaznamu", "průběh rychlosti mimo povolený rozsah (%1)")
        .arg(a);
  case TKodDuvodu::VelikostMicku:
    return QCoreApplication::translate(
               "DuvodZaznamu", "velikost míčku %1 × %2 mimo povolený rozsah")
        .arg(a)
        .arg(b);
  case TKodDuvodu::VelikostPlosiny:
    return QCoreApplication::translate(
               "DuvodZaznamu", "velikost plošiny %1 × %2 mimo povolený rozsah")
        .arg(a)
        .arg(b);
  case TKodDuvodu::PrvniLevel:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "první level mimo povolený rozsah (%1)")
        .arg(a);
  case TKodDuvodu::DosazenyLevel:
    return QCoreApplication::translate(
               "DuvodZaznamu", "dosažený level mimo povolený rozsah (%1)")
        .arg(a);
  case TKodDuvodu::KonecHry:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "konec hry mimo povolený rozsah (%1)")
        .arg(a);
  case TKodDuvodu::Skore:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "skóre mimo povolený rozsah (%1)")
        .arg(a);
  case TKodDuvodu::Zivoty:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "životy mimo povolený rozsah (%1)")
        .arg(a);
  // a is the count the record claims and b the limit it exceeds; MocDat below takes its numbers in
  // the same order.
  case TKodDuvodu::MocKroku:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "záznam hlásí %1 kroků, víc než %2")
        .arg(a)
        .arg(b);
  case TKodDuvodu::MocDat:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "záznam hlásí %1 bajtů dat, víc než %2")
        .arg(a)
        .arg(b);
  case TKodDuvodu::DelkaJmena:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "délka jména mimo povolený rozsah (%1)")
        .arg(a);
  case TKodDuvodu::DelkaSouboru:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "délka souboru nesouhlasí s hlavičkou");
  case TKodDuvodu::RozbaleniNaVic:
    return QCoreApplication::translate(
               "DuvodZaznamu",
               "zabalená data se rozbalí na víc než ohlášených %1 bajtů")
        .arg(a);
  case TKodDuvodu::RozbaleniUseknute:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "zabalená data jsou useknutá");
  case TKodDuvodu::RozbaleniPoskozene:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "zabalená data jsou poškozená");
  // The size really reached comes first and the header's second: {80, 100} reads "jen na 80 bajtů,
  // hlavička hlásí 100". RozbaleniNaVic above gets the claimed size alone, as a.
  case TKodDuvodu::RozbaleniNaMene:
    return QCoreApplication::translate(
               "DuvodZaznamu",
               "zabalená data se rozbalí jen na %1 bajtů, hlavička hlásí %2")
        .arg(a)
        .arg(b);
  case TKodDuvodu::ZaRozbalenimBajty:
    return QCoreApplication::translate(
               "DuvodZaznamu",
               "za koncem zabalených dat jsou ještě další bajty (%1)")
        .arg(a);
  case TKodDuvodu::NejdeRozbalit:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "zabalená data nejdou rozbalit");
  case TKodDuvodu::DataZkracena:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "data záznamu jsou zkrácená");
  case TKodDuvodu::ZadnyLevel:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "záznam nemá žádný level");
  case TKodDuvodu::KonecUprostredLevelu:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "data záznamu končí uprostřed levelu");
  case TKodDuvodu::LevelyNejdouPoSobe:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "levely nejdou po sobě od prvního (%1)")
        .arg(a);
  case TKodDuvodu::PoNecitelnemLevelu:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "po nečitelném levelu hra nepokračuje");
  case TKodDuvodu::LevelPoskozeny:
    return QCoreApplication::translate("DuvodZaznamu", "level %1 je poškozený")
        .arg(a);
  // The range 0 to 5 is part of the sentence, not a number passed in, so a change to the permitted
  // brick codes needs this text and its translations changed too.
  case TKodDuvodu::KodCihly:
    return QCoreApplication::translate(
               "DuvodZaznamu", "level %1 má kód cihly %2, povolené jsou 0 až 5")
        .arg(a)
        .arg(b);
  case TKodDuvodu::KrokuVic:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "kroků je víc, než hlavička hlásí");
  case TKodDuvodu::PlosinaMimoPole:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "plošina v kroku %1 mimo pole (%2)")
        .arg(a)
        .arg(b);
  case TKodDuvodu::KrokyPoskozene:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "kroky záznamu jsou poškozené");
  // Unlike KrokuVic above, which shows no numbers, this gives both counts, the one found before
  // the header's.
  case TKodDuvodu::KrokuJinak:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "kroků je %1, hlavička hlásí %2")
        .arg(a)
        .arg(b);
  case TKodDuvodu::KrokyPoKonci:
    return QCoreApplication::translate(
               "DuvodZaznamu", "záznam má kroky i po konci hry (krok %1)")
        .arg(a);
  case TKodDuvodu::OvereniPreruseno:
    return QCoreApplication::translate("DuvodZaznamu", "ověřování přerušeno");
  // Here a and b are TKonecHry values kept as numbers, the replay's ending first and the recorded
  // one second, hence the casts back. One arg() call with two strings fills both placeholders in a
  // single pass, so nothing in the first inserted word can be taken for a placeholder. Vyhra and
  // GameOver give "hra skončí jinak: výhra, záznam tvrdí game over".
  case TKodDuvodu::JinyKonec:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "hra skončí jinak: %1, záznam tvrdí %2")
        .arg(TextKonce(static_cast<TKonecHry>(a)),
             TextKonce(static_cast<TKonecHry>(b)));
  // As in JinyLevel and JineZivoty below, a is what the replay came to and b what the record
  // claims; swapped, the sentence would still read well but state the opposite.
  case TKodDuvodu::JineSkore:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "skóre vyjde %1, záznam tvrdí %2")
        .arg(a)
        .arg(b);
  case TKodDuvodu::JinyLevel:
    return QCoreApplication::translate(
               "DuvodZaznamu", "hra skončí na levelu %1, záznam tvrdí %2")
        .arg(a)
        .arg(b);
  case TKodDuvodu::JineZivoty:
    return QCoreApplication::translate("DuvodZaznamu",
                                       "zbude %1 životů, záznam tvrdí %2")
        .arg(a)
        .arg(b);
  }
  // Reached only by a code with no case above; the caller then gets an empty string.
  return {};
}
