/*
 * Turns a BMP file into an RGB32 image, or into a null image with a message that names the file.
 * The file is read whole, then checked for its signature and header length, then for the pixel
 * bytes its header declares, and only then decoded by Qt. Each check relies on the one before it.
 */
#include "game/Bitmapa.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qsizetype HlavickaSouboru = 14;
constexpr qsizetype HlavickaInfo = 40;
constexpr quint32 BezKomprese = 0;

// For uncompressed pictures the header tells how many bytes the pixels take.
bool pixelyChybi(const QByteArray &data) {
  // Reads up to byte 34, so the caller must have made sure of the 54 header bytes.
  const auto *b = reinterpret_cast<const uchar *>(data.constData());
  const quint32 zacatekPixelu = qFromLittleEndian<quint32>(b + 10);
  const qint32 sirka = qFromLittleEndian<qint32>(b + 18);
  const qint32 vyska = qFromLittleEndian<qint32>(b + 22);
  const quint16 bitu = qFromLittleEndian<quint16>(b + 28);
  const quint32 komprese = qFromLittleEndian<quint32>(b + 30);
  if (komprese != BezKomprese || sirka <= 0 || vyska == 0)
    return false;
  // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, stored in 12 bytes.
  const qint64 radek = ((qint64(sirka) * bitu + 31) / 32) * 4;
  // A negative height marks rows stored from the top down; its size still counts.
  const qint64 potreba = qint64(zacatekPixelu) + radek * qAbs(qint64(vyska));
  return potreba > data.size();
}

} // namespace

QImage NactiBitmapu(const QString &cesta, QString &chyba) {
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) {
    chyba = QStringLiteral("Obrazek %1 nelze otevrit: %2")
                .arg(cesta, soubor.errorString());
    return {};
  }
  const QByteArray data = soubor.readAll();
  if (data.size() < HlavickaSouboru + HlavickaInfo || !data.startsWith("BM")) {
    chyba = QStringLiteral("Obrazek %1 neni bitmapa BMP.").arg(cesta);
    return {};
  }
  if (pixelyChybi(data)) {
    chyba = QStringLiteral("Obrazek %1 je zkraceny.").arg(cesta);
    return {};
  }
  QImage obrazek;
  if (!obrazek.loadFromData(data, "BMP")) {
    chyba = QStringLiteral("Obrazek %1 nelze precist.").arg(cesta);
    return {};
  }
  // Drawn often and opaque: keep it in the format painting wants.
  return obrazek.convertToFormat(QImage::Format_RGB32);
}
