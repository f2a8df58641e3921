// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrikazovaRadka.h"

#include "player/PrehraniZaznamu.h"
#include "player/TextDuvodu.h"
#include "player/UlozisteZaznamu.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

int PrikazovaRadka::Over(const QStringList &soubory) {
  QTextStream vystup(stdout);
  int navrat = 0;
  for (const QString &soubor : soubory) {
    const TNactenyZaznam nacteny = TUlozisteZaznamu::Nacti(soubor);
    if (!nacteny.zaznam) {
      vystup << soubor << ": CHYBA " << nacteny.zaznam.chyba().text << Qt::endl;
      navrat = 1;
      continue;
    }
    const TOvereniZaznamu o = OverZaznam(*nacteny.zaznam);
    vystup << soubor << ": "
           << (o.souhlasi ? QStringLiteral("OK")
                          : QStringLiteral("CHYBA ") + TextDuvodu(*o.duvod) +
                                QStringLiteral(";"))
           << " skóre " << o.skore << ", level " << o.level << ", kroků "
           << o.kroku << ", " << TextKonce(o.konec) << Qt::endl;
    if (!o.souhlasi)
      navrat = 1;
  }
  return navrat;
}

namespace {

// A value the command line did not expect is quoted this far, and no further:
// a name pasted by mistake, or a whole file, must not flood the terminal.
constexpr qsizetype NejdelsiOzvena = 40; // characters

QString ozvena(const QString &hodnota) {
  if (hodnota.size() <= NejdelsiOzvena)
    return hodnota;
  // Never half of a character that takes two UTF-16 units.
  qsizetype delka = NejdelsiOzvena - 1;
  if (hodnota.at(delka - 1).isHighSurrogate())
    --delka;
  return hodnota.first(delka) + QChar(0x2026);
}

// Qt's own lines of the help in the wording of Qt 6, which Debian's Czech
// translation of Qt (made for Qt 5's "Displays this help.") lacks. Listed for
// lupdate, our translation gives them; where Qt's own has them, it wins.
[[maybe_unused]] constexpr const char *TextyQt[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser",
                      "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser",
                      "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
};

// The help and the command line's errors in the language the window would
// have. Not for --overit: its lines stay as they are, whatever the language.
void prelozNapovedu(const QStringList &argumenty) {
  QCommandLineParser predem;
  const QCommandLineOption jazyk(QStringLiteral("lang"), QString(),
                                 QStringLiteral("jazyk"));
  const QCommandLineOption overit(QStringLiteral("overit"));
  predem.addOptions({jazyk, overit});
  // Options only the full parser knows are its to report.
  predem.parse(argumenty);
  if (predem.isSet(overit))
    return;
  Jazyk::Nacti(
      Jazyk::ZeJmena(predem.value(jazyk))
          .value_or(Jazyk::PodleSystemu(QLocale::system().uiLanguages())),
      Jazyk::SlozkaPrekladu());
}

} // namespace

PrikazovaRadka::TVolby PrikazovaRadka::Zpracuj(int argc, char *argv[]) {
  if (argc <= 1)
    return {};
  QCoreApplication aplikace(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  QCoreApplication::setApplicationVersion(QStringLiteral(CIHLOBIJ_VERZE));
  prelozNapovedu(QCoreApplication::arguments());
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "PrikazovaRadka", "Rozbíjení cihel míčkem, s editorem levelů."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption overit(
      QStringLiteral("overit"),
      QCoreApplication::translate(
          "PrikazovaRadka",
          "Ověří záznamy her bez okna: ke každému souboru vypíše "
          "OK nebo důvod, skóre, level a počet kroků. Vrací 0, "
          "jen když souhlasí všechny."));
  const QCommandLineOption prehraj(
      QStringLiteral("prehraj"),
      QCoreApplication::translate("PrikazovaRadka",
                                  "Otevře okno a přehraje v něm záznam hry."),
      QCoreApplication::translate("PrikazovaRadka", "soubor"));
  const QCommandLineOption jazyk(
      QStringLiteral("lang"),
      QCoreApplication::translate(
          "PrikazovaRadka",
          "Jazyk textů: cs, en, nebo original (texty programu "
          "bez překladu). Jinak podle jazyka systému."),
      QCoreApplication::translate("PrikazovaRadka", "jazyk"));
  parser.addOption(overit);
  parser.addOption(prehraj);
  parser.addOption(jazyk);
  parser.addPositionalArgument(
      QCoreApplication::translate("PrikazovaRadka", "soubory"),
      QCoreApplication::translate("PrikazovaRadka",
                                  "Záznamy k ověření (--overit)."),
      QCoreApplication::translate("PrikazovaRadka", "[soubor...]"));
  // An option it does not know is told here, quoted only in part; the rest
  // of the parsing, --help and --version among it, is Qt's.
  if (!parser.parse(QCoreApplication::arguments()) &&
      !parser.unknownOptionNames().isEmpty()) {
    std::fprintf(
        stderr, "cihlobij: %s\n",
        qPrintable(QCoreApplication::translate("QCommandLineParser",
                                               "Unknown option '%1'.")
                       .arg(ozvena(parser.unknownOptionNames().first()))));
    return {1, {}, {}};
  }
  parser.process(aplikace);

  const QStringList soubory = parser.positionalArguments();
  if (parser.isSet(overit)) {
    if (soubory.isEmpty()) {
      std::fprintf(
          stderr, "cihlobij: %s\n",
          qPrintable(QCoreApplication::translate(
              "PrikazovaRadka", "--overit potřebuje aspoň jeden soubor")));
      return {2, {}, {}};
    }
    return {Over(soubory), {}, {}};
  }
  if (!soubory.isEmpty()) {
    std::fprintf(stderr, "cihlobij: %s\n",
                 qPrintable(QCoreApplication::translate("PrikazovaRadka",
                                                        "nečekaný argument: %1")
                                .arg(ozvena(soubory.first()))));
    return {2, {}, {}};
  }
  std::optional<Jazyk::TJazyk> zvoleny;
  if (parser.isSet(jazyk)) {
    zvoleny = Jazyk::ZeJmena(parser.value(jazyk));
    if (!zvoleny) {
      std::fprintf(stderr, "cihlobij: %s\n",
                   qPrintable(QCoreApplication::translate(
                                  "PrikazovaRadka",
                                  "--lang zná cs, en a original, ne %1")
                                  .arg(ozvena(parser.value(jazyk)))));
      return {2, {}, {}};
    }
  }
  return {std::nullopt, parser.value(prehraj), zvoleny};
}
