// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/UkladaniZaznamu.h"

#include "game/Hra.h"

#include <QCoreApplication>

namespace {

bool hraje(const THra &hra) {
  return hra.zaznam() && hra.partie().levelVeHre();
}

} // namespace

QString TUkladaniZaznamu::Obnov(const THra &hra) {
  if (!hra.zaznam())
    return {};
  const TStavHry stav = hra.partie().stav();
  if (hra.poradiZaznamu() != poradi_) {
    poradi_ = hra.poradiZaznamu();
    soubor_.clear();
  } else if (stav == stav_) {
    return {};
  }
  stav_ = stav;
  switch (stav) {
  case TStavHry::Ceka:
  case TStavHry::Pozastavena:
    return ulozRozehranou(hra);
  case TStavHry::Konec:
  case TStavHry::Vyhra: {
    if (!soubor_.isEmpty())
      return {};
    const TUlozisteZaznamu::TUlozeno ulozeno =
        uloziste_.UlozDohranou(*hra.zaznam());
    if (!ulozeno.chyba.isEmpty())
      return ohlas(ulozeno.chyba);
    soubor_ = ulozeno.soubor;
    uloziste_.SmazRozehranou();
    return {};
  }
  default:
    return {};
  }
}

QString TUkladaniZaznamu::PredNovouHrou(const THra &hra) {
  if (!hraje(hra))
    return {};
  TZaznam opustena = *hra.zaznam();
  const TPartie &partie = hra.partie();
  opustena.setVysledek(TKonecZaznamu::Opustena, partie.skore(), partie.level(),
                       partie.zivoty());
  const TUlozisteZaznamu::TUlozeno ulozeno = uloziste_.UlozDohranou(opustena);
  uloziste_.SmazRozehranou();
  return ohlas(ulozeno.chyba);
}

QString TUkladaniZaznamu::OdlozNabizenou(TZaznam zaznam) {
  const QString chyba = ulozOpustenou(std::move(zaznam));
  if (chyba.isEmpty())
    uloziste_.SmazNabizenou();
  return ohlas(chyba);
}

// Its name is this run's before the game goes on, so that the game's first
// halt writes it there.
QString TUkladaniZaznamu::Pokracuj(THra &hra, TPrehranyZaznam &prehrany) {
  uloziste_.PrevezmiNabizenou();
  QString proc;
  if (hra.PokracujZeZaznamu(prehrany, proc))
    return {};
  const QString nelze =
      QCoreApplication::translate("TUkladaniZaznamu",
                                  "Rozehranou hru nelze obnovit: %1")
          .arg(proc);
  const QString chyba = ulozOpustenou(prehrany.vezmiZaznam());
  if (chyba.isEmpty())
    uloziste_.SmazRozehranou();
  const QString ohlaseno = ohlas(chyba);
  return ohlaseno.isEmpty() ? nelze : nelze + QLatin1Char('\n') + ohlaseno;
}

QString TUkladaniZaznamu::ulozOpustenou(TZaznam zaznam) {
  const THlavickaZaznamu &h = zaznam.hlavicka();
  zaznam.setVysledek(TKonecZaznamu::Opustena, h.skore, h.level, h.zivoty);
  return uloziste_.UlozDohranou(zaznam).chyba;
}

QString TUkladaniZaznamu::NaKonci(const THra &hra) {
  return hraje(hra) ? ulozRozehranou(hra) : QString();
}

QString TUkladaniZaznamu::SeJmenem(const THra &hra) {
  if (!hra.zaznam() || soubor_.isEmpty())
    return {};
  const TUlozisteZaznamu::TUlozeno ulozeno =
      uloziste_.UlozDohranou(*hra.zaznam(), soubor_);
  ohlas(ulozeno.chyba);
  return ulozeno.chyba.isEmpty() ? soubor_ : QString();
}

QString TUkladaniZaznamu::ulozRozehranou(const THra &hra) {
  return ohlas(uloziste_.UlozRozehranou(*hra.zaznam()));
}

QString TUkladaniZaznamu::ohlas(const QString &chyba) {
  if (chyba.isEmpty() || chybaHlasena_)
    return {};
  chybaHlasena_ = true;
  return QCoreApplication::translate("TUkladaniZaznamu",
                                     "Záznam hry nelze uložit: %1")
      .arg(chyba);
}
