// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Nastaveni.h"

#include "storage/BeznySoubor.h"
#include "storage/ZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QByteArrayView SekceHry = "hra";
constexpr QByteArrayView KlicIntervalu = "intervalKroku";
constexpr QByteArrayView SekceZvuku = "zvuk";
constexpr QByteArrayView KlicZapnuto = "zapnuto";
constexpr QByteArrayView KlicHlasitosti = "hlasitost";

// A few lines are ours; a bigger file is not.
constexpr qint64 NejvetsiSoubor = 64 * 1024; // bytes

} // namespace

TNastaveni::TNastaveni(const QString &cesta) : cesta_(cesta) {
  // Nothing there, or a link to nothing: nothing chosen yet.
  if (cesta_.isEmpty() || !QFileInfo::exists(cesta_))
    return;
  QFile soubor(cesta_);
  QString proc;
  QByteArray data;
  if (OtevriBeznySoubor(soubor, proc)) {
    data = soubor.read(NejvetsiSoubor + 1);
    if (soubor.error() != QFileDevice::NoError)
      proc = soubor.errorString();
    else if (data.size() > NejvetsiSoubor)
      proc = QStringLiteral("soubor je příliš velký");
  }
  if (!proc.isEmpty()) {
    hlaseni_ = QStringLiteral("Nastavení %1 nelze načíst (%2), platí výchozí.")
                   .arg(QDir::toNativeSeparators(cesta_), proc);
    return;
  }
  text_ = TTextNastaveni(data);
}

int TNastaveni::IntervalKroku(int vychozi) const {
  bool ok = false;
  const int ms =
      text_.Hodnota(SekceHry, KlicIntervalu).value_or(QByteArray()).toInt(&ok);
  return ok ? ms : vychozi;
}

QString TNastaveni::setIntervalKroku(int ms) {
  return nastav(SekceHry, KlicIntervalu, QByteArray::number(ms));
}

// As QSettings writes a bool; anything else leaves the sound on.
bool TNastaveni::Zvuk() const {
  return text_.Hodnota(SekceZvuku, KlicZapnuto) != "false";
}

QString TNastaveni::setZvuk(bool zapnuto) {
  return nastav(SekceZvuku, KlicZapnuto, zapnuto ? "true" : "false");
}

int TNastaveni::Hlasitost() const {
  bool ok = false;
  const int procent = text_.Hodnota(SekceZvuku, KlicHlasitosti)
                          .value_or(QByteArray())
                          .toInt(&ok);
  return ok && procent >= NejmensiHlasitost && procent <= NejvetsiHlasitost
             ? procent
             : VychoziHlasitost;
}

QString TNastaveni::setHlasitost(int procent) {
  if (procent < NejmensiHlasitost || procent > NejvetsiHlasitost)
    return QStringLiteral("Hlasitost %1 % není mezi %2 a %3 %.")
        .arg(procent)
        .arg(NejmensiHlasitost)
        .arg(NejvetsiHlasitost);
  return nastav(SekceZvuku, KlicHlasitosti, QByteArray::number(procent));
}

QString TNastaveni::nastav(QByteArrayView sekce, QByteArrayView klic,
                           const QByteArray &hodnota) {
  text_.setHodnota(sekce, klic, hodnota);
  if (cesta_.isEmpty())
    return QStringLiteral("Nastavení nelze uložit: složku pro ně nelze určit.");
  const QString slozka = QFileInfo(cesta_).path();
  const auto selhalo = [this](const QString &proc) {
    return QStringLiteral("Nastavení nelze uložit do %1: %2")
        .arg(QDir::toNativeSeparators(cesta_), proc);
  };
  if (!QDir().mkpath(slozka))
    return selhalo(QStringLiteral("složku %1 nelze vytvořit")
                       .arg(QDir::toNativeSeparators(slozka)));
  const TVysledekZapisu vysledek = ZapisSouboru::Nahrad(cesta_, text_.Data());
  return vysledek.ok() ? QString() : selhalo(vysledek.proc);
}
