// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ObrazkyHry.h"

#include "storage/Bitmapa.h"
#include "storage/Cesty.h"

#include <QCoreApplication>
#include <QSize>

using namespace Cihlobij;

namespace {

QString rozmery(QSize velikost) {
  return QStringLiteral("%1 x %2 px")
      .arg(velikost.width())
      .arg(velikost.height());
}

// Why a paddle or ball picture of this size cannot be played; empty if it can.
QString nesediPlosina(const QString &obrazek, QSize velikost) {
  if (velikost.width() >= NejuzsiPlosina &&
      velikost.width() <= NejsirsiPlosina &&
      velikost.height() <= NejvyssiPlosina)
    return {};
  return QCoreApplication::translate(
             "TObrazkyHry",
             "Obrazek %1 ma %2; plosina musi byt siroka %3 az %4 px "
             "a vysoka nejvyse %5 px.")
      .arg(obrazek, rozmery(velikost), QString::number(NejuzsiPlosina),
           QString::number(NejsirsiPlosina), QString::number(NejvyssiPlosina));
}

QString nesediKulicka(const QString &obrazek, QSize velikost) {
  if (velikost.width() <= NejsirsiKulicka &&
      velikost.height() <= NejvyssiKulicka)
    return {};
  return QCoreApplication::translate(
             "TObrazkyHry",
             "Obrazek %1 ma %2; micek smi mit nejvyse %3 x %4 px.")
      .arg(obrazek, rozmery(velikost), QString::number(NejsirsiKulicka),
           QString::number(NejvyssiKulicka));
}

} // namespace

// The sizes are judged from the header, before the pixels are decoded.
TVysledek<void> TObrazkyHry::NactiMicekAPlosinu() {
  const QString obrazekPlosiny = Cesty::ObrazekPlosiny(slozkaDat_);
  TVysledek<QImage> plosina = NactiBitmapu(
      obrazekPlosiny, {.vadaRozmeru = [&obrazekPlosiny](QSize velikost) {
        return nesediPlosina(obrazekPlosiny, velikost);
      }});
  if (!plosina)
    return plosina.chyba();
  const QString obrazekKulicky = Cesty::ObrazekKulicky(slozkaDat_);
  TVysledek<QImage> micek = NactiBitmapu(
      obrazekKulicky, {.vadaRozmeru = [&obrazekKulicky](QSize velikost) {
        return nesediKulicka(obrazekKulicky, velikost);
      }});
  if (!micek)
    return micek.chyba();
  plosina_ = std::move(*plosina);
  micek_ = std::move(*micek);
  return {};
}

// Built aside, so a picture that fails leaves the last level's whole.
TVysledek<void> TObrazkyHry::NactiCihly(const TMapa &kody) {
  decltype(cihly_) nove{};
  for (const std::int32_t kod : kody) {
    if (kod == KodPrazdna || !nove[kod].isNull())
      continue;
    // A brick shows its picture's top-left cell's worth only.
    TVysledek<QImage> obrazek =
        NactiBitmapu(Cesty::ObrazekCihly(slozkaDat_, kod),
                     {.vyrez = {SirkaCihly, VyskaCihly}});
    if (!obrazek)
      return obrazek.chyba();
    nove[kod] = std::move(*obrazek);
  }
  cihly_ = std::move(nove);
  return {};
}
