// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrikazovaRadka.h"

#include "player/PrehraniZaznamu.h"
#include "player/UlozisteZaznamu.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int PrikazovaRadka::Over(const QStringList &soubory) {
  QTextStream vystup(stdout);
  int navrat = 0;
  for (const QString &soubor : soubory) {
    const TNactenyZaznam nacteny = TUlozisteZaznamu::Nacti(soubor);
    if (!nacteny.zaznam) {
      vystup << soubor << ": CHYBA " << nacteny.chyba << Qt::endl;
      navrat = 1;
      continue;
    }
    const TOvereniZaznamu o = OverZaznam(*nacteny.zaznam);
    vystup << soubor << ": "
           << (o.souhlasi
                   ? QStringLiteral("OK")
                   : QStringLiteral("CHYBA ") +
                         QString::fromStdString(o.duvod) + QStringLiteral(";"))
           << " skóre " << o.skore << ", level " << o.level << ", kroků "
           << o.kroku << ", " << NazevKonce(o.konec) << Qt::endl;
    if (!o.souhlasi)
      navrat = 1;
  }
  return navrat;
}

PrikazovaRadka::TVolby PrikazovaRadka::Zpracuj(int argc, char *argv[]) {
  if (argc <= 1)
    return {};
  QCoreApplication aplikace(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("cihlobij"));
  QCoreApplication::setApplicationVersion(QStringLiteral(CIHLOBIJ_VERZE));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Rozbíjení cihel míčkem, s editorem levelů."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption overit(
      QStringLiteral("overit"),
      QStringLiteral("Ověří záznamy her bez okna: ke každému souboru vypíše "
                     "OK nebo důvod, skóre, level a počet kroků. Vrací 0, "
                     "jen když souhlasí všechny."));
  const QCommandLineOption prehraj(
      QStringLiteral("prehraj"),
      QStringLiteral("Otevře okno a přehraje v něm záznam hry."),
      QStringLiteral("soubor"));
  const QCommandLineOption jazyk(
      QStringLiteral("lang"),
      QStringLiteral("Jazyk textů: cs, en, nebo original (texty programu "
                     "bez překladu). Jinak podle jazyka systému."),
      QStringLiteral("jazyk"));
  parser.addOption(overit);
  parser.addOption(prehraj);
  parser.addOption(jazyk);
  parser.addPositionalArgument(QStringLiteral("soubory"),
                               QStringLiteral("Záznamy k ověření (--overit)."),
                               QStringLiteral("[soubor...]"));
  parser.process(aplikace);

  const QStringList soubory = parser.positionalArguments();
  if (parser.isSet(overit)) {
    if (soubory.isEmpty()) {
      std::fputs("cihlobij: --overit potřebuje aspoň jeden soubor\n", stderr);
      return {2, {}, {}};
    }
    return {Over(soubory), {}, {}};
  }
  if (!soubory.isEmpty()) {
    std::fprintf(stderr, "cihlobij: nečekaný argument: %s\n",
                 qPrintable(soubory.first()));
    return {2, {}, {}};
  }
  std::optional<Jazyk::TJazyk> zvoleny;
  if (parser.isSet(jazyk)) {
    zvoleny = Jazyk::ZeJmena(parser.value(jazyk));
    if (!zvoleny) {
      std::fprintf(stderr, "cihlobij: --lang zná cs, en a original, ne %s\n",
                   qPrintable(parser.value(jazyk)));
      return {2, {}, {}};
    }
  }
  return {std::nullopt, parser.value(prehraj), zvoleny};
}
