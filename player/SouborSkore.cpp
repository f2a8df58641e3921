// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/SouborSkore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SouborSkore {

namespace {

// Far more than ten games take: a bigger file is not ours.
constexpr qint64 NejvetsiSoubor = 64 * 1024; // bytes

TNacteneSkore odloz(const QString &cesta, const QDateTime &ted,
                    const QString &proc) {
  TNacteneSkore vysledek;
  const QString stranou = cesta + QStringLiteral(".poskozeny-") +
                          ted.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  if (QFile::rename(cesta, stranou)) {
    vysledek.hlaseni =
        QStringLiteral("Tabulku nejlepších skóre %1 nelze použít (%2). Je "
                       "uschována jako %3 a začíná se s prázdnou.")
            .arg(QDir::toNativeSeparators(cesta), proc,
                 QDir::toNativeSeparators(stranou));
    return vysledek;
  }
  vysledek.hlaseni =
      QStringLiteral("Tabulku nejlepších skóre %1 nelze použít (%2) ani "
                     "odložit stranou. Do konce hry se nebude ukládat.")
          .arg(QDir::toNativeSeparators(cesta), proc);
  vysledek.lzeUlozit = false;
  return vysledek;
}

} // namespace

TNacteneSkore Nacti(const QString &cesta, const QDateTime &ted) {
  const QFileInfo info(cesta);
  if (!info.exists() && !info.isSymLink())
    return {};
  if (!info.isFile())
    return odloz(cesta, ted, QStringLiteral("není to soubor"));
  if (info.size() > NejvetsiSoubor)
    return odloz(cesta, ted, QStringLiteral("je příliš velká"));
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly))
    return odloz(cesta, ted, soubor.errorString());
  const QByteArray data = soubor.read(NejvetsiSoubor + 1);
  if (soubor.error() != QFileDevice::NoError)
    return odloz(cesta, ted, soubor.errorString());
  std::optional<TNejlepsiSkore> tabulka = TNejlepsiSkore::ZJson(data);
  if (!tabulka)
    return odloz(cesta, ted, QStringLiteral("nečitelný obsah"));
  TNacteneSkore vysledek;
  vysledek.tabulka = std::move(*tabulka);
  return vysledek;
}

QString Uloz(const TNejlepsiSkore &tabulka, const QString &cesta) {
  const QString slozka = QFileInfo(cesta).path();
  if (!QDir().mkpath(slozka))
    return QStringLiteral("Tabulku nejlepších skóre nelze uložit: složku %1 "
                          "nelze vytvořit.")
        .arg(QDir::toNativeSeparators(slozka));
  QSaveFile soubor(cesta);
  const QByteArray data = tabulka.DoJson();
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() ||
      !soubor.commit())
    return QStringLiteral("Tabulku nejlepších skóre nelze uložit do %1: %2")
        .arg(QDir::toNativeSeparators(cesta), soubor.errorString());
  return {};
}

} // namespace SouborSkore
