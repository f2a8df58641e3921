// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Zvuk.h"

#include "storage/BeznySoubor.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

namespace {

// Reads a WAV file into samples in memory, in two layers. Nacti opens the file, reads a bounded
// number of bytes and adds the path to whatever error comes back; ZDat judges the bytes alone. The
// limits come from the longest effect: 44100 * 5000 / 1000 * 2 is 441000 bytes of samples, and
// 4096 more leave room for headers and other chunks.
constexpr qsizetype NejvetsiData =
    qsizetype{TZvuk::Vzorkovani} * TZvuk::NejdelsiMs / 1000 * 2;
constexpr qsizetype NejvetsiSoubor = NejvetsiData + 4096;

// Checks no bounds: the caller must know that four bytes follow kde.
quint32 slovo32(const QByteArray &data, qsizetype kde) {
  return qFromLittleEndian<quint32>(data.constData() + kde);
}
quint16 slovo16(const QByteArray &data, qsizetype kde) {
  return qFromLittleEndian<quint16>(data.constData() + kde);
}

// Of the bytes alone: Nacti names the file.
TChyba vada(TDruhChyby druh, QString text) {
  return {druh, QString(), std::move(text)};
}

} // namespace

TVysledek<TZvuk> TZvuk::Nacti(const QString &cesta) {
  QFile soubor(cesta);
  if (const TVysledek<void> otevren = OtevriBeznySoubor(soubor); !otevren)
    return otevren.chyba();
  // One byte past the limit lets ZDat see that a file is too long, instead of taking a cut one for
  // whole.
  const QByteArray data = soubor.read(NejvetsiSoubor + 1);
  if (soubor.error() != QFileDevice::NoError)
    return TChyba{TDruhChyby::NelzeCist, cesta, soubor.errorString()};
  TVysledek<TZvuk> zvuk = ZDat(data);
  if (!zvuk)
    return TChyba{zvuk.chyba().druh, cesta, zvuk.chyba().text};
  return zvuk;
}

// Walks the RIFF chunks: "fmt " must come before "data"; others are skipped.
TVysledek<TZvuk> TZvuk::ZDat(const QByteArray &data) {
  if (data.size() > NejvetsiSoubor)
    return vada(TDruhChyby::PrilisVelky,
                QCoreApplication::translate("TZvuk", "soubor je příliš velký"));
  if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
    return vada(TDruhChyby::Poskozeny,
                QCoreApplication::translate("TZvuk", "není to soubor WAV"));
  bool formatOk = false;
  for (qsizetype kde = 12; kde + 8 <= data.size();) {
    const QByteArray druh = data.mid(kde, 4);
    const qsizetype delka = slovo32(data, kde + 4);
    const qsizetype obsah = kde + 8;
    // The length comes from the file, so it is compared with the bytes left, which the loop
    // condition keeps from going negative. A chunk that claims more ends the walk as truncated.
    if (delka > data.size() - obsah)
      break;
    // The fields read below reach up to byte 16; a shorter "fmt " chunk is skipped like an unknown
    // one.
    if (druh == "fmt " && delka >= 16) {
      formatOk = slovo16(data, obsah) == 1 && slovo16(data, obsah + 2) == 1 &&
                 slovo32(data, obsah + 4) == Vzorkovani &&
                 slovo16(data, obsah + 14) == 16;
      if (!formatOk)
        return vada(TDruhChyby::Nepodporovany,
                    QCoreApplication::translate(
                        "TZvuk", "jen 16bitové PCM, mono, 44100 Hz"));
    } else if (druh == "data" && formatOk) {
      // A sample takes two bytes, so an odd length would split the last one, and zero would break
      // the promise of at least one sample.
      if (delka == 0 || delka % 2 != 0)
        return vada(TDruhChyby::Poskozeny, QCoreApplication::translate(
                                               "TZvuk", "nesprávná délka dat"));
      TZvuk zvuk;
      zvuk.vzorky_.resize(static_cast<std::size_t>(delka / 2));
      for (std::size_t i = 0; i < zvuk.vzorky_.size(); ++i)
        zvuk.vzorky_[i] = static_cast<std::int16_t>(
            slovo16(data, obsah + 2 * static_cast<qsizetype>(i)));
      return zvuk;
    }
    // A 5-byte chunk whose contents start at 20 puts the next header at 26.
    kde = obsah + delka + (delka & 1); // chunks are padded to even sizes
  }
  return vada(TDruhChyby::Zkraceny,
              QCoreApplication::translate("TZvuk", "chybí formát nebo data"));
}
