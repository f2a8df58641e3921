// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/UkladaniZaznamu.h"

#include "game/Hra.h"

#include <QCoreApplication>

namespace {

// PredNovouHrou and NaKonci dereference the record only after this test, so the null check has to
// stay in it.
bool hraje(const THra &hra) {
  return hra.zaznam() && hra.partie().levelVeHre();
}

} // namespace

QString TUkladaniZaznamu::PoZmene(const THra &hra) {
  if (!hra.zaznam())
    return {};
  const TStavHry stav = hra.partie().stav();
  // A new game number skips the comparison of states: a game that starts in Ceka right after
  // another one in Ceka is still written.
  if (hra.poradiZaznamu() != poradi_) {
    poradi_ = hra.poradiZaznamu();
    soubor_.clear();
  } else if (stav == stav_) {
    return {};
  }
  // Noted for states that write nothing too: Ceka, Bezi, Ceka saves twice, while Ceka, Ceka saves
  // once.
  stav_ = stav;
  switch (stav) {
  case TStavHry::Ceka:
  case TStavHry::Pozastavena:
    return ulozRozehranou(hra);
  case TStavHry::Konec:
  case TStavHry::Vyhra: {
    // A name here means this game's finished record is already written; a second pass would store
    // it twice.
    if (!soubor_.isEmpty())
      return {};
    const TVysledek<QString> ulozeno = uloziste_.UlozDohranou(*hra.zaznam());
    if (!ulozeno)
      return ohlas(ulozeno);
    // Reached only after a successful write, so a failed one leaves the game in progress on disk.
    soubor_ = *ulozeno;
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
  // A copy, so that the ending set below does not touch the running game's own record.
  TZaznam opustena = *hra.zaznam();
  const TPartie &partie = hra.partie();
  opustena.setVysledek(TKonecHry::Opustena, partie.skore(), partie.level(),
                       partie.zivoty());
  const TVysledek<QString> ulozeno = uloziste_.UlozDohranou(opustena);
  uloziste_.SmazRozehranou();
  return ohlas(ulozeno);
}

QString TUkladaniZaznamu::OdlozNabizenou(TZaznam zaznam) {
  const TVysledek<QString> ulozeno = ulozOpustenou(std::move(zaznam));
  if (ulozeno)
    uloziste_.SmazNabizenou();
  return ohlas(ulozeno);
}

// Its name is this run's before the game goes on, so that the game's first
// halt writes it there.
QString TUkladaniZaznamu::Pokracuj(THra &hra, TPrehranyZaznam &prehrany) {
  uloziste_.PrevezmiNabizenou();
  const TVysledek<void> pokracuje = hra.PokracujZeZaznamu(prehrany);
  if (pokracuje)
    return {};
  const QString nelze =
      QCoreApplication::translate("TUkladaniZaznamu",
                                  "Rozehranou hru nelze obnovit: %1")
          .arg(pokracuje.chyba().text);
  // Taken out only now, as the attempt above still needed it whole.
  const TVysledek<QString> ulozeno = ulozOpustenou(prehrany.vezmiZaznam());
  // The file was taken over above, so it is removed as this run's game, not as the offered one.
  if (ulozeno)
    uloziste_.SmazRozehranou();
  const QString ohlaseno = ohlas(ulozeno);
  return ohlaseno.isEmpty() ? nelze : nelze + QLatin1Char('\n') + ohlaseno;
}

TVysledek<QString> TUkladaniZaznamu::ulozOpustenou(TZaznam zaznam) {
  const THlavickaZaznamu &h = zaznam.hlavicka();
  // Score, level and lives stay as the header has them; only the ending changes.
  zaznam.setVysledek(TKonecHry::Opustena, h.skore, h.level, h.zivoty);
  return uloziste_.UlozDohranou(zaznam);
}

QString TUkladaniZaznamu::NaKonci(const THra &hra) {
  return hraje(hra) ? ulozRozehranou(hra) : QString();
}

QString TUkladaniZaznamu::SeJmenem(const THra &hra) {
  if (!hra.zaznam() || soubor_.isEmpty())
    return {};
  // Passing soubor_ writes to the file already named instead of a new one.
  const TVysledek<QString> ulozeno =
      uloziste_.UlozDohranou(*hra.zaznam(), soubor_);
  ohlas(ulozeno);
  return ulozeno ? soubor_ : QString();
}

// The caller makes sure there is a record.
QString TUkladaniZaznamu::ulozRozehranou(const THra &hra) {
  return ohlas(uloziste_.UlozRozehranou(*hra.zaznam()));
}

template <typename T>
QString TUkladaniZaznamu::ohlas(const TVysledek<T> &ulozeno) {
  // Successes pass through here too, giving an empty text, so callers need not test first.
  const QString proc = chyba_.Ohlas(ulozeno);
  if (proc.isEmpty())
    return {};
  return QCoreApplication::translate("TUkladaniZaznamu",
                                     "Záznam hry nelze uložit: %1")
      .arg(proc);
}
