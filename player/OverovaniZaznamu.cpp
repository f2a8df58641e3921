// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/OverovaniZaznamu.h"

#include "player/TextDuvodu.h"
#include "storage/BeznySoubor.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>

QString TDohranySoubor::procNelzePokracovat() const {
  if (!prehrany)
    return chyba;
  const TOvereniZaznamu &overeni = prehrany->overeni();
  if (overeni.preruseno)
    return {};
  if (overeni.duvod)
    return TextDuvodu(*overeni.duvod);
  if (overeni.konec != TKonecHry::Rozehrana)
    return QCoreApplication::translate("TDohranySoubor",
                                       "hra v záznamu už skončila");
  return {};
}

TOverovaniZaznamu::TOverovaniZaznamu() {
  // Half the cores at most: the window and its game keep the rest.
  vlakna_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
}

TOverovaniZaznamu::~TOverovaniZaznamu() {
  konec_.request_stop();
  vlakna_.waitForDone();
}

std::optional<TZnamyZaznam> TOverovaniZaznamu::Zjisti(const QString &cesta,
                                                      QObject *prijemce,
                                                      THotovo hotovo) {
  TSoubor &soubor = soubory_[cesta];
  const std::optional<TIdentitaSouboru> ted = IdentitaSouboru(cesta);
  const bool tentyz = ted && soubor.identita == ted;
  if (tentyz && soubor.znamy && soubor.znamy->hotovo())
    return soubor.znamy;
  soubor.cekajici.push_back({prijemce, std::move(hotovo)});
  if (tentyz && soubor.prace != 0)
    return soubor.znamy;
  // New, changed or gone: found out afresh, and any work on what it was
  // before is of no more use.
  soubor.zruseni.request_stop();
  soubor.zruseni = {};
  soubor.identita = ted;
  soubor.znamy.reset();
  soubor.prace = ++posledniPrace_;
  spust(soubor.zruseni.get_token(),
        [this, cesta, prace = soubor.prace](std::stop_token stop) {
          const TNactenyZaznam nacteny = TUlozisteZaznamu::Nacti(cesta);
          TZnamyZaznam znamy;
          if (!nacteny.zaznam) {
            znamy.chyba = nacteny.zaznam.chyba().text;
            predej(cesta, prace, nacteny.identita, znamy);
            return;
          }
          znamy.hlavicka = nacteny.zaznam->hlavicka();
          znamy.kroku = nacteny.zaznam->pocetKroku();
          predej(cesta, prace, nacteny.identita, znamy);
          znamy.overeni = OverZaznam(*nacteny.zaznam, stop);
          if (!znamy.overeni->preruseno)
            predej(cesta, prace, nacteny.identita, znamy);
        });
  return std::nullopt;
}

std::stop_source TOverovaniZaznamu::Dohraj(const QString &cesta,
                                           QObject *prijemce, TDohrano hotovo) {
  // Opened here, read there: the file has no thread of its own.
  auto soubor = std::make_shared<QFile>(cesta);
  const TVysledek<void> otevren =
      OtevriBeznySoubor(*soubor, TOdkazy::Odmitnout);
  soubor->moveToThread(nullptr);
  std::stop_source zruseni;
  spust(zruseni.get_token(),
        [this, soubor, otevren, prijemce = QPointer<QObject>(prijemce),
         hotovo](std::stop_token stop) {
          TNactenyZaznam nacteny = otevren ? TUlozisteZaznamu::Nacti(*soubor)
                                           : TNactenyZaznam{otevren.chyba()};
          auto dohrany = std::make_shared<TDohranySoubor>();
          if (!nacteny.zaznam)
            dohrany->chyba = nacteny.zaznam.chyba().text;
          else
            dohrany->prehrany = std::make_unique<TPrehranyZaznam>(
                std::move(*nacteny.zaznam), std::move(stop));
          QMetaObject::invokeMethod(
              this,
              [prijemce, hotovo, dohrany] {
                if (prijemce)
                  hotovo(dohrany);
              },
              Qt::QueuedConnection);
        });
  return zruseni;
}

// Stopped when the work is called off, and when this object goes.
void TOverovaniZaznamu::spust(std::stop_token zruseni,
                              std::function<void(std::stop_token)> ukol) {
  vlakna_.start([this, zruseni, ukol = std::move(ukol)] {
    std::stop_source stop;
    const auto zastav = [&stop] { stop.request_stop(); };
    const std::stop_callback priKonci(konec_.get_token(), zastav);
    const std::stop_callback priZruseni(zruseni, zastav);
    ukol(stop.get_token());
  });
}

// This object outlives every worker, so what is posted to it is either
// delivered on its thread or dropped with it.
void TOverovaniZaznamu::predej(const QString &cesta, long prace,
                               const std::optional<TIdentitaSouboru> &identita,
                               const TZnamyZaznam &znamy) {
  QMetaObject::invokeMethod(
      this,
      [this, cesta, prace, identita, znamy] {
        prijmi(cesta, prace, identita, znamy);
      },
      Qt::QueuedConnection);
}

// Kept as of the file that was read: one changed while it was read has no
// identity, and is found out again when next asked about.
void TOverovaniZaznamu::prijmi(const QString &cesta, long prace,
                               const std::optional<TIdentitaSouboru> &identita,
                               const TZnamyZaznam &znamy) {
  const auto it = soubory_.find(cesta);
  if (it == soubory_.end() || it->second.prace != prace)
    return;
  TSoubor &soubor = it->second;
  soubor.identita = identita;
  soubor.znamy = znamy;
  // Whoever is told may ask again, about this file too.
  const std::vector<TCekajici> cekajici = soubor.cekajici;
  if (znamy.hotovo()) {
    soubor.prace = 0;
    soubor.cekajici.clear();
  }
  for (const TCekajici &c : cekajici)
    if (c.prijemce)
      c.hotovo(znamy);
}
