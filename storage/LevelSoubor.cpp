// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/LevelSoubor.h"

#include "storage/BeznySoubor.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

namespace LevelSoubor {

namespace {
TNactenyLevel chyba(TChybaLevelu druh, QString popis) {
  TNactenyLevel vysledek;
  vysledek.chyba = druh;
  vysledek.popis = std::move(popis);
  return vysledek;
}
} // namespace

TNactenyLevel Cti(const QString &cesta) {
  // Read-only: nothing is ever written to a level while it is played.
  QFile soubor(cesta);
  QString proc;
  if (!OtevriBeznySoubor(soubor, proc))
    return chyba(
        TChybaLevelu::NelzeOtevrit,
        QCoreApplication::translate("LevelSoubor", "Level %1 nelze otevrit: %2")
            .arg(cesta, proc));
  const QByteArray data = soubor.read(Cihlobij::VelikostLevelu);
  if (soubor.error() != QFileDevice::NoError)
    return chyba(
        TChybaLevelu::NelzeCist,
        QCoreApplication::translate("LevelSoubor", "Level %1 nelze precist: %2")
            .arg(cesta, soubor.errorString()));
  return CtiZDat(data, cesta);
}

TNactenyLevel CtiZDat(QByteArrayView data, const QString &jmeno) {
  using namespace Cihlobij;
  if (data.size() < VelikostLevelu)
    return chyba(TChybaLevelu::Kratky,
                 QCoreApplication::translate(
                     "LevelSoubor", "Level %1 je kratsi nez %n bajtu (ma %2).",
                     nullptr, VelikostLevelu)
                     .arg(jmeno)
                     .arg(data.size()));
  TNactenyLevel vysledek;
  const auto *bajty = reinterpret_cast<const uchar *>(data.data());
  for (int k = 0; k < PocetBunek; ++k) {
    const std::int32_t kod =
        qFromLittleEndian<qint32>(bajty + k * VelikostZaznamu);
    if (kod < KodPrazdna || kod > KodMax)
      return chyba(TChybaLevelu::SpatnyKod,
                   QCoreApplication::translate(
                       "LevelSoubor", "Level %1: zaznam %2 ma neplatny kod %3 "
                                      "(platne jsou 0 az 5).")
                       .arg(jmeno)
                       .arg(k + 1)
                       .arg(kod));
    vysledek.kody[k] = kod;
  }
  return vysledek;
}

QByteArray Zapis(const TMapa &kody) {
  QByteArray data(Cihlobij::VelikostLevelu, '\0');
  auto *bajty = reinterpret_cast<uchar *>(data.data());
  for (int k = 0; k < Cihlobij::PocetBunek; ++k)
    qToLittleEndian<qint32>(kody[k], bajty + k * Cihlobij::VelikostZaznamu);
  return data;
}

} // namespace LevelSoubor
