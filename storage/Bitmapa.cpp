// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Bitmapa.h"

#include "storage/BeznySoubor.h"
#include "storage/Rle.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

constexpr qint64 HlavickaSouboru = 14;  // bytes: "BM", sizes, pixel offset
constexpr qint64 PoleVelikosti = 4;     // bytes: the info header's own size
constexpr qint64 KdeZacatekPixelu = 10; // in the file header

// Info header kinds, by their size in bytes.
constexpr qint64 Os2 = 12;       // 16-bit width and height, 3-byte colours
constexpr qint64 Windows = 40;   // masks, if any, follow it
constexpr qint64 WindowsV2 = 52; // red, green and blue masks inside
constexpr qint64 WindowsV3 = 56; // and alpha
constexpr qint64 Os2V2 = 64;
constexpr qint64 WindowsV4 = 108;
constexpr qint64 WindowsV5 = 124;

constexpr quint32 BezKomprese = 0;
constexpr quint32 Rle8 = 1;
constexpr quint32 Rle4 = 2;
constexpr quint32 BitovaPole = 3;

constexpr qint64 Masky = 12; // bytes of masks after a 40-byte header
constexpr qint64 NejvicBarev = 256;

// Every size below is counted in 64 bits from 32-bit fields, and widths and
// heights are capped before anything is multiplied, so nothing can overflow.
constexpr qint64 NejvetsiData =
    (qint64{NejvetsiRozmerBitmapy} * 32 + 31) / 32 * 4 * NejvetsiRozmerBitmapy;
static_assert(qint64{std::numeric_limits<quint32>::max()} * 4 + NejvetsiData <
              std::numeric_limits<qint64>::max() / 4);

struct TPopis {
  qint64 hlavicka = 0; // the info header's size
  qint64 sirka = 0;    // px
  qint64 vyska = 0;    // px; negative when rows are stored top-down
  qint64 rovin = 0;
  qint64 bitu = 0; // per pixel
  quint32 komprese = BezKomprese;
  qint64 velikostDat = 0; // the pixel data's size as the header claims it
  qint64 barevVHlavicce = 0;
  qint64 zacatekPixelu = 0; // from the start of the file

  bool komprimovany() const { return komprese == Rle8 || komprese == Rle4; }
  bool os2() const { return hlavicka == Os2 || hlavicka == Os2V2; }
  bool os2V1() const { return hlavicka == Os2; }
  qint64 radku() const { return vyska < 0 ? -vyska : vyska; }
  qint64 barev() const {
    if (bitu > 8)
      return 0;
    return barevVHlavicce != 0 ? barevVHlavicce : qint64{1} << bitu;
  }
  qint64 masek() const {
    return hlavicka == Windows && komprese == BitovaPole ? Masky : 0;
  }
  qint64 bajtuBarvy() const { return hlavicka == Os2 ? 3 : 4; }
  QSize velikost() const {
    return {static_cast<int>(sirka), static_cast<int>(radku())};
  }
};

// The file header, then the info header as read, then zeros.
using THlavicky = std::array<char, HlavickaSouboru + WindowsV5>;

template <typename T> qint64 cislo(const THlavicky &hlavicky, qint64 kde) {
  return qFromLittleEndian<T>(hlavicky.data() + kde);
}

TPopis popis(const THlavicky &h, qint64 velikostInfa) {
  constexpr qint64 I = HlavickaSouboru;
  TPopis p;
  p.zacatekPixelu = cislo<quint32>(h, KdeZacatekPixelu);
  p.hlavicka = velikostInfa;
  if (p.hlavicka == Os2) {
    p.sirka = cislo<quint16>(h, I + 4);
    p.vyska = cislo<quint16>(h, I + 6);
    p.rovin = cislo<quint16>(h, I + 8);
    p.bitu = cislo<quint16>(h, I + 10);
    return p;
  }
  p.sirka = cislo<qint32>(h, I + 4);
  p.vyska = cislo<qint32>(h, I + 8);
  p.rovin = cislo<quint16>(h, I + 12);
  p.bitu = cislo<quint16>(h, I + 14);
  p.komprese = static_cast<quint32>(cislo<quint32>(h, I + 16));
  p.velikostDat = cislo<quint32>(h, I + 20);
  p.barevVHlavicce = cislo<quint32>(h, I + 32);
  return p;
}

// What this reader and Qt's decoder both take; empty if supported.
QString nepodporovane(const TPopis &p) {
  if (p.bitu != 1 && p.bitu != 4 && p.bitu != 8 && p.bitu != 16 &&
      p.bitu != 24 && p.bitu != 32)
    return QCoreApplication::translate("Bitmapa", "%1 bitu na pixel")
        .arg(p.bitu);
  if (p.rovin != 1)
    return QCoreApplication::translate("Bitmapa", "%1 barevnych rovin")
        .arg(p.rovin);
  const bool sedi = p.komprese == BezKomprese ||
                    (p.komprese == Rle8 && p.bitu == 8) ||
                    (p.komprese == Rle4 && p.bitu == 4) ||
                    (p.komprese == BitovaPole &&
                     (p.bitu == 16 || p.bitu == 32) && p.hlavicka != Os2V2);
  if (!sedi)
    return QCoreApplication::translate("Bitmapa",
                                       "komprese %1 pri %2 bitech na pixel")
        .arg(p.komprese)
        .arg(p.bitu);
  if (p.komprimovany() && p.vyska < 0)
    return QCoreApplication::translate("Bitmapa",
                                       "komprimovane radky shora dolu");
  if (p.barev() > NejvicBarev)
    return QCoreApplication::translate("Bitmapa", "paleta %1 barev")
        .arg(p.barev());
  return {};
}

// Why the picture cannot be read as its header describes it, naming the
// file; nothing if it can.
std::optional<TChyba> vadaPopisu(const TPopis &p, const QString &cesta) {
  if (const QString co = nepodporovane(p); !co.isEmpty())
    return TChyba{TDruhChyby::Nepodporovany, cesta,
                  QCoreApplication::translate(
                      "Bitmapa", "Obrazek %1 ma nepodporovany format: %2.")
                      .arg(cesta, co)};
  if (p.sirka <= 0 || p.vyska == 0 || (p.os2() && p.vyska < 0))
    return TChyba{
        TDruhChyby::Poskozeny, cesta,
        QCoreApplication::translate(
            "Bitmapa", "Obrazek %1 ma neplatne rozmery %2 x %3 px.")
            .arg(cesta, QString::number(p.sirka), QString::number(p.vyska))};
  if (p.sirka > NejvetsiRozmerBitmapy || p.radku() > NejvetsiRozmerBitmapy)
    return TChyba{
        TDruhChyby::PrilisVelky, cesta,
        QCoreApplication::translate("Bitmapa",
                                    "Obrazek %1 je prilis velky: %2 x %3 px "
                                    "(nejvyse %4 x %4 px).")
            .arg(cesta, QString::number(p.sirka), QString::number(p.radku()),
                 QString::number(NejvetsiRozmerBitmapy))};
  return std::nullopt;
}

// The longest RLE data a sane picture needs: every pixel a run of its own,
// an end of line after each row and the end mark.
qint64 nejdelsiRle(const TPopis &p) {
  return (2 * p.sirka + 2) * p.radku() + 2;
}

// Qt's decoder takes the palette and masks right after the info header, which
// it reads only in the sizes it knows: the 52- and 56-byte ones are passed on
// as the 108-byte kind they begin, the rest of it zeros.
qint64 velikostInfaProQt(qint64 velikost) {
  return velikost == WindowsV2 || velikost == WindowsV3 ? WindowsV4 : velikost;
}

// Decodes what was read, a picture of `velikost`.
QImage dekoduj(QByteArray bmp, QSize velikost) {
  QBuffer zarizeni(&bmp);
  zarizeni.open(QIODevice::ReadOnly);
  QImageReader ctecka(&zarizeni, "BMP");
  // Qt's own decoder, never a plugin claiming the format: the checks here are
  // made for it, and no plugin is loaded to ask.
  ctecka.setAutoDetectImageFormat(false);
  QImage obrazek;
  if (!ctecka.read(&obrazek) || obrazek.size() != velikost)
    return {};
  return obrazek;
}

// The palette's colours as Qt reads them, alpha left out.
QList<QRgb> barvy(const QByteArray &paleta, const TPopis &p) {
  QList<QRgb> tabulka;
  for (qint64 i = 0; i < p.barev(); ++i) {
    const auto *b = reinterpret_cast<const uchar *>(paleta.constData()) +
                    p.masek() + i * p.bajtuBarvy();
    tabulka.append(qRgb(b[2], b[1], b[0]));
  }
  return tabulka;
}

// Compressed pixels, only those inside `vyrez`. Pixels the data skip take the
// palette's first colour.
QImage dekodujRle(QFile &soubor, qint64 delka, const TPopis &p,
                  const QByteArray &paleta, QSize vyrez) {
  // No pixel data at all is no picture; Qt's decoder refused it too.
  if (delka == 0)
    return {};
  QImage obrazek(vyrez, QImage::Format_Indexed8);
  if (obrazek.isNull())
    return {};
  obrazek.fill(0);
  obrazek.setColorTable(barvy(paleta, p));
  if (!Rle::Dekoduj(soubor, delka, p.velikost(), static_cast<int>(p.bitu),
                    obrazek))
    return {};
  return obrazek;
}

} // namespace

TVysledek<QImage> NactiBitmapu(const QString &cesta, const TUcelObrazku &ucel) {
  const auto chyba = [&cesta](TDruhChyby druh, QString text) {
    return TChyba{druh, cesta, std::move(text)};
  };
  QFile soubor{cesta};
  if (const TVysledek<void> otevren = OtevriBeznySoubor(soubor); !otevren)
    return chyba(
        TDruhChyby::NelzeOtevrit,
        QCoreApplication::translate("Bitmapa", "Obrazek %1 nelze otevrit: %2")
            .arg(cesta, otevren.chyba().text));
  const auto zkraceny = [&] {
    return chyba(TDruhChyby::Zkraceny, QCoreApplication::translate(
                                           "Bitmapa", "Obrazek %1 je zkraceny.")
                                           .arg(cesta));
  };
  const qint64 velikostSouboru = soubor.size();

  THlavicky hlavicky{};
  constexpr qint64 PoVelikostInfa = HlavickaSouboru + PoleVelikosti;
  if (soubor.read(hlavicky.data(), PoVelikostInfa) != PoVelikostInfa ||
      hlavicky[0] != 'B' || hlavicky[1] != 'M')
    return chyba(
        TDruhChyby::Poskozeny,
        QCoreApplication::translate("Bitmapa", "Obrazek %1 neni bitmapa BMP.")
            .arg(cesta));
  const qint64 velikostInfa = cislo<quint32>(hlavicky, HlavickaSouboru);
  if (velikostInfa != Os2 && velikostInfa != Windows &&
      velikostInfa != WindowsV2 && velikostInfa != WindowsV3 &&
      velikostInfa != Os2V2 && velikostInfa != WindowsV4 &&
      velikostInfa != WindowsV5)
    return chyba(TDruhChyby::Nepodporovany,
                 QCoreApplication::translate(
                     "Bitmapa", "Obrazek %1 ma nepodporovanou hlavicku (%2 "
                                "bajtu).")
                     .arg(cesta, QString::number(velikostInfa)));
  const qint64 zbytekInfa = velikostInfa - PoleVelikosti;
  if (soubor.read(hlavicky.data() + PoVelikostInfa, zbytekInfa) != zbytekInfa)
    return zkraceny();

  const TPopis p = popis(hlavicky, velikostInfa);
  if (std::optional<TChyba> vada = vadaPopisu(p, cesta))
    return std::move(*vada);
  // What the role cannot use is refused before a pixel is read.
  if (ucel.vadaRozmeru)
    if (QString proc = ucel.vadaRozmeru(p.velikost()); !proc.isEmpty())
      return chyba(TDruhChyby::Nevhodny, std::move(proc));
  const QSize vyrez =
      ucel.vyrez.isEmpty() ? p.velikost() : p.velikost().boundedTo(ucel.vyrez);

  // Pixels start where the header says, but never inside the palette: Qt's
  // decoder reads on from where the palette ends.
  const qint64 konecPalety =
      HlavickaSouboru + p.hlavicka + p.masek() + p.barev() * p.bajtuBarvy();
  const qint64 zacatek = std::max(p.zacatekPixelu, konecPalety);
  if (zacatek > velikostSouboru)
    return zkraceny();
  // Bytes per stored row, in the file and in the part handed to Qt.
  const qint64 radekSouboru = (p.sirka * p.bitu + 31) / 32 * 4;
  const qint64 radekVyrezu = (qint64{vyrez.width()} * p.bitu + 31) / 32 * 4;
  qint64 delka = 0;
  if (p.komprimovany()) {
    if (p.velikostDat > velikostSouboru - zacatek)
      return zkraceny();
    delka = std::min(velikostSouboru - zacatek, nejdelsiRle(p));
  } else {
    // The whole picture must be there, though only the part is read.
    if (radekSouboru * p.radku() > velikostSouboru - zacatek)
      return zkraceny();
    delka = radekVyrezu * vyrez.height();
  }

  const qint64 delkaPalety = konecPalety - HlavickaSouboru - p.hlavicka;
  const QByteArray paleta = soubor.read(delkaPalety);
  if (paleta.size() != delkaPalety || !soubor.seek(zacatek))
    return zkraceny();

  const auto necitelny = [&] {
    return chyba(
        TDruhChyby::Poskozeny,
        QCoreApplication::translate("Bitmapa", "Obrazek %1 nelze precist.")
            .arg(cesta));
  };
  if (p.komprimovany()) {
    const QImage obrazek = dekodujRle(soubor, delka, p, paleta, vyrez);
    if (obrazek.isNull())
      return necitelny();
    return obrazek.convertToFormat(QImage::Format_RGB32);
  }

  // The part as a file of its own for Qt: the headers with its size, the
  // palette, then its rows with no gap before them, in one buffer of exactly
  // that size.
  const qint64 infoProQt = velikostInfaProQt(p.hlavicka);
  const qint64 zacatekProQt = HlavickaSouboru + infoProQt + delkaPalety;
  qToLittleEndian<quint32>(static_cast<quint32>(zacatekProQt + delka),
                           hlavicky.data() + 2);
  qToLittleEndian<quint32>(static_cast<quint32>(zacatekProQt),
                           hlavicky.data() + KdeZacatekPixelu);
  qToLittleEndian<quint32>(static_cast<quint32>(infoProQt),
                           hlavicky.data() + HlavickaSouboru);
  char *info = hlavicky.data() + HlavickaSouboru;
  if (p.os2V1()) {
    qToLittleEndian<quint16>(static_cast<quint16>(vyrez.width()), info + 4);
    qToLittleEndian<quint16>(static_cast<quint16>(vyrez.height()), info + 6);
  } else {
    qToLittleEndian<qint32>(vyrez.width(), info + 4);
    qToLittleEndian<qint32>(p.vyska < 0 ? -vyrez.height() : vyrez.height(),
                            info + 8);
    qToLittleEndian<quint32>(static_cast<quint32>(delka), info + 20);
  }
  QByteArray bmp;
  bmp.reserve(zacatekProQt + delka);
  bmp.append(hlavicky.data(), HlavickaSouboru + infoProQt);
  bmp += paleta;
  bmp.resize(zacatekProQt + delka, '\0');
  // Rows are stored bottom-up unless the height is negative, so the top rows
  // kept are the file's last for a positive height and its first otherwise.
  // Of each, only the bytes of the columns kept are read.
  const qint64 prvniRadek = p.vyska > 0 ? p.radku() - vyrez.height() : 0;
  const qint64 potreba = (qint64{vyrez.width()} * p.bitu + 7) / 8;
  for (qint64 r = 0; r < vyrez.height(); ++r)
    if (!soubor.seek(zacatek + (prvniRadek + r) * radekSouboru) ||
        soubor.read(bmp.data() + zacatekProQt + r * radekVyrezu, potreba) !=
            potreba)
      return zkraceny();

  const QImage obrazek = dekoduj(std::move(bmp), vyrez);
  if (obrazek.isNull())
    return necitelny();
  // Drawn often and opaque: keep it in the format painting wants.
  return obrazek.convertToFormat(QImage::Format_RGB32);
}
