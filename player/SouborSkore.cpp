// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/SouborSkore.h"

#include "storage/BeznySoubor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SouborSkore {

namespace {

// Far more than ten games take: a bigger file is not ours.
constexpr qint64 NejvetsiSoubor = 64 * 1024; // bytes

// Gives an empty table with a report, and moves the file aside under a name ending in the time of
// `ted`: 14:07:09 ends it in "-140709". `proc` becomes the bracketed reason in the message.
TNacteneSkore odloz(const QString &cesta, const QDateTime &ted, TDruhChyby druh,
                    const QString &proc) {
  TNacteneSkore vysledek;
  vysledek.hlaseni = TChyba{druh, cesta, {}};
  const QString stranou = cesta + QStringLiteral(".poskozeny-") +
                          ted.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  // QFile::rename does not overwrite: if the new name is already taken, as by a second failure
  // within the same second, it fails and saving is turned off below.
  if (QFile::rename(cesta, stranou)) {
    vysledek.hlaseni->text =
        QCoreApplication::translate(
            "SouborSkore", "Tabulku nejlepších skóre %1 nelze použít (%2). Je "
                           "uschována jako %3 a začíná se s prázdnou.")
            .arg(QDir::toNativeSeparators(cesta), proc,
                 QDir::toNativeSeparators(stranou));
    return vysledek;
  }
  vysledek.hlaseni->text =
      QCoreApplication::translate(
          "SouborSkore", "Tabulku nejlepších skóre %1 nelze použít (%2) ani "
                         "odložit stranou. Do konce hry se nebude ukládat.")
          .arg(QDir::toNativeSeparators(cesta), proc);
  vysledek.lzeUlozit = false;
  return vysledek;
}

} // namespace

TNacteneSkore Nacti(const QString &cesta, const QDateTime &ted) {
  const QFileInfo info(cesta);
  // exists() follows links, so a link pointing nowhere counts as missing; isSymLink() keeps it
  // from passing for an empty table, and the next check sets it aside.
  if (!info.exists() && !info.isSymLink())
    return {};
  if (!info.isFile())
    return odloz(cesta, ted, TDruhChyby::NelzeOtevrit,
                 QCoreApplication::translate("SouborSkore", "není to soubor"));
  const auto velka = [&] {
    return odloz(cesta, ted, TDruhChyby::PrilisVelky,
                 QCoreApplication::translate("SouborSkore", "je příliš velká"));
  };
  if (info.size() > NejvetsiSoubor)
    return velka();
  QFile soubor(cesta);
  if (const TVysledek<void> otevren = OtevriBeznySoubor(soubor); !otevren)
    return odloz(cesta, ted, TDruhChyby::NelzeOtevrit, otevren.chyba().text);
  // One byte over the limit is asked for, so that a file too long shows: 65536 bytes are accepted,
  // 65537 are not. Reading just the limit would cut it unnoticed.
  const QByteArray data = soubor.read(NejvetsiSoubor + 1);
  // Checked before the content is parsed, or a read that failed halfway would be reported as a
  // damaged table.
  if (soubor.error() != QFileDevice::NoError)
    return odloz(cesta, ted, TDruhChyby::NelzeCist, soubor.errorString());
  if (data.size() > NejvetsiSoubor) // grown since it was looked at
    return velka();
  std::optional<TNejlepsiSkore> tabulka = TNejlepsiSkore::ZJson(data);
  if (!tabulka)
    return odloz(cesta, ted, TDruhChyby::Poskozeny,
                 QCoreApplication::translate("SouborSkore", "nečitelný obsah"));
  TNacteneSkore vysledek;
  vysledek.tabulka = std::move(*tabulka);
  return vysledek;
}

} // namespace SouborSkore
