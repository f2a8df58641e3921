// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Zvuk.h"

#include "storage/BeznySoubor.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

namespace {

constexpr qsizetype NejvetsiData =
    qsizetype{TZvuk::Vzorkovani} * TZvuk::NejdelsiMs / 1000 * 2;
constexpr qsizetype NejvetsiSoubor = NejvetsiData + 4096;

quint32 slovo32(const QByteArray &data, qsizetype kde) {
  return qFromLittleEndian<quint32>(data.constData() + kde);
}
quint16 slovo16(const QByteArray &data, qsizetype kde) {
  return qFromLittleEndian<quint16>(data.constData() + kde);
}

} // namespace

TZvuk TZvuk::Nacti(const QString &cesta, QString &proc) {
  QFile soubor(cesta);
  if (const TVysledek<void> otevren = OtevriBeznySoubor(soubor); !otevren) {
    proc = otevren.chyba().text;
    return {};
  }
  const QByteArray data = soubor.read(NejvetsiSoubor + 1);
  if (soubor.error() != QFileDevice::NoError) {
    proc = soubor.errorString();
    return {};
  }
  return ZDat(data, proc);
}

// Walks the RIFF chunks: "fmt " must come before "data"; others are skipped.
TZvuk TZvuk::ZDat(const QByteArray &data, QString &proc) {
  TZvuk zvuk;
  if (data.size() > NejvetsiSoubor) {
    proc = QCoreApplication::translate("TZvuk", "soubor je příliš velký");
    return zvuk;
  }
  if (data.size() < 12 || !data.startsWith("RIFF") ||
      data.mid(8, 4) != "WAVE") {
    proc = QCoreApplication::translate("TZvuk", "není to soubor WAV");
    return zvuk;
  }
  bool formatOk = false;
  for (qsizetype kde = 12; kde + 8 <= data.size();) {
    const QByteArray druh = data.mid(kde, 4);
    const qsizetype delka = slovo32(data, kde + 4);
    const qsizetype obsah = kde + 8;
    if (delka > data.size() - obsah)
      break;
    if (druh == "fmt " && delka >= 16) {
      formatOk = slovo16(data, obsah) == 1 && slovo16(data, obsah + 2) == 1 &&
                 slovo32(data, obsah + 4) == Vzorkovani &&
                 slovo16(data, obsah + 14) == 16;
      if (!formatOk) {
        proc = QCoreApplication::translate("TZvuk",
                                           "jen 16bitové PCM, mono, 44100 Hz");
        return zvuk;
      }
    } else if (druh == "data" && formatOk) {
      if (delka == 0 || delka % 2 != 0) {
        proc = QCoreApplication::translate("TZvuk", "nesprávná délka dat");
        return zvuk;
      }
      zvuk.vzorky_.resize(static_cast<std::size_t>(delka / 2));
      for (std::size_t i = 0; i < zvuk.vzorky_.size(); ++i)
        zvuk.vzorky_[i] = static_cast<std::int16_t>(
            slovo16(data, obsah + 2 * static_cast<qsizetype>(i)));
      return zvuk;
    }
    kde = obsah + delka + (delka & 1); // chunks are padded to even sizes
  }
  proc = QCoreApplication::translate("TZvuk", "chybí formát nebo data");
  return zvuk;
}
