// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/LevelSoubor.h"

#include "storage/BeznySoubor.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

namespace LevelSoubor {

// Turns level files into checked grids and grids back into bytes. Cti opens a file, reads at most
// one level's worth and hands the bytes to CtiZDat, which also takes bytes already in memory.
// CtiZDat tests the length first and then each record, so a grid comes back only when all its
// codes are valid. Zapis writes the same little-endian layout but does not check the codes it is
// given.
TVysledek<TMapa> Cti(const QString &cesta) {
  const auto chyba = [&cesta](TDruhChyby druh, QString text) {
    return TChyba{druh, cesta, std::move(text)};
  };
  // Read-only: nothing is ever written to a level while it is played.
  QFile soubor(cesta);
  if (const TVysledek<void> otevren = OtevriBeznySoubor(soubor); !otevren)
    return chyba(
        TDruhChyby::NelzeOtevrit,
        QCoreApplication::translate("LevelSoubor", "Level %1 nelze otevrit: %2")
            .arg(cesta, otevren.chyba().text));
  const QByteArray data = soubor.read(Cihlobij::VelikostLevelu);
  // Tested before decoding: a failed read can return too few bytes, which CtiZDat would report as
  // Zkraceny.
  if (soubor.error() != QFileDevice::NoError)
    return chyba(
        TDruhChyby::NelzeCist,
        QCoreApplication::translate("LevelSoubor", "Level %1 nelze precist: %2")
            .arg(cesta, soubor.errorString()));
  return CtiZDat(data, cesta);
}

TVysledek<TMapa> CtiZDat(QByteArrayView data, const QString &jmeno) {
  using namespace Cihlobij;
  const auto chyba = [&jmeno](TDruhChyby druh, QString text) {
    return TChyba{druh, jmeno, std::move(text)};
  };
  if (data.size() < VelikostLevelu)
    return chyba(TDruhChyby::Zkraceny,
                 QCoreApplication::translate(
                     "LevelSoubor", "Level %1 je kratsi nez %n bajtu (ma %2).",
                     nullptr, VelikostLevelu)
                     .arg(jmeno)
                     .arg(data.size()));
  TMapa kody{};
  const auto *bajty = reinterpret_cast<const uchar *>(data.data());
  for (int k = 0; k < PocetBunek; ++k) {
    const std::int32_t kod =
        qFromLittleEndian<qint32>(bajty + k * VelikostBunkySouboru);
    // The code is signed, so bytes FF FF FF FF read as -1 and are refused. Users of the grid rely
    // on this range: TObrazkyHry::NactiCihly indexes an array of KodMax + 1 pictures by these
    // codes without a test of its own.
    if (kod < KodPrazdna || kod > KodMax)
      return chyba(TDruhChyby::Poskozeny,
                   QCoreApplication::translate(
                       "LevelSoubor", "Level %1: zaznam %2 ma neplatny kod %3 "
                                      "(platne jsou 0 az 5).")
                       .arg(jmeno)
                       .arg(k + 1)
                       .arg(kod));
    kody[k] = kod;
  }
  return kody;
}

QByteArray Zapis(const TMapa &kody) {
  QByteArray data(Cihlobij::VelikostLevelu, '\0');
  auto *bajty = reinterpret_cast<uchar *>(data.data());
  for (int k = 0; k < Cihlobij::PocetBunek; ++k)
    qToLittleEndian<qint32>(kody[k],
                            bajty + k * Cihlobij::VelikostBunkySouboru);
  return data;
}

} // namespace LevelSoubor
