// SPDX-License-Identifier: GPL-3.0-or-later
#include "Omezene.h"
#include "Pripravky.h"

#include "storage/Bitmapa.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks how NactiBitmapu turns BMP files into images or errors. Pictures are described as TBmp
// values or raw bytes, written by uloz to a temporary folder and loaded from that path. Small
// files are compared with pixels spelled out by hand, malformed ones with a fragment of the
// expected error text. Larger pictures are generated from fixed seeds and their top left part is
// compared with Qt's own decoding. Two further tests look at what skipped pixels contain and at
// loading from a very large file in a child process.
const QRgb Bila = qRgb(255, 255, 255);
const QRgb Cerna = qRgb(0, 0, 0);
const QRgb Cervena = qRgb(255, 0, 0);
const QRgb Zelena = qRgb(0, 255, 0);
const QRgb Modra = qRgb(0, 0, 255);
const QRgb Hneda = qRgb(0x30, 0x20, 0x10);

// Each value keeps only its low 8 bits, so 0xF0 or 255 can be written as a plain int whether char
// is signed or not.
QByteArray bajty(std::initializer_list<int> hodnoty) {
  QByteArray data;
  for (int h : hodnoty)
    data.append(static_cast<char>(h));
  return data;
}

// One row of 24-bit pixels, padded to whole 4-byte words.
QByteArray radek24(std::initializer_list<QRgb> barvy) {
  QByteArray radek;
  // BMP stores blue first, so Hneda (0x30, 0x20, 0x10) becomes the bytes 10 20 30.
  for (QRgb b : barvy)
    radek += bajty({qBlue(b), qGreen(b), qRed(b)});
  // One pixel is 3 bytes and gets 1 byte of padding; two pixels are 6 bytes and get 2. An empty
  // row stays empty.
  while (radek.size() % 4 != 0)
    radek.append('\0');
  return radek;
}

// A palette of the given colours, 4 bytes each (3 in OS/2 files), padded
// with black to `pocet` entries.
QByteArray paleta(std::initializer_list<QRgb> barvy, int pocet = 0,
                  int bajtu = 4) {
  QByteArray data;
  for (QRgb b : barvy) {
    data += bajty({qBlue(b), qGreen(b), qRed(b)});
    if (bajtu == 4)
      data.append('\0');
  }
  // qMax keeps the padding at zero when `pocet` is left at 0 or is below the number of colours
  // given. Five colours padded to 256 entries of 3 bytes give 15 + 251 * 3 = 768 bytes.
  data.append(qMax(0, pocet - static_cast<int>(barvy.size())) * bajtu, '\0');
  return data;
}

// Returns the path of the written file, or an empty path if opening or writing fails. The file
// name is fixed, so a second call with the same folder replaces the first picture. The folder must
// outlive every use of the path, since QTemporaryDir deletes its contents when destroyed.
QString uloz(const QTemporaryDir &slozka, const QByteArray &data) {
  const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("x.bmp"));
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size())
    return {};
  return cesta;
}

// One picture and the pixels it must load as. `radky` needs at least one row and all rows equally
// long, because the test takes the expected width from the first one.
struct PlatnaBitmapa {
  const char *nazev;
  TBmp bmp;
  std::vector<std::vector<QRgb>> radky; // top row first
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name;
// without it a failure would dump the raw bytes of the struct.
void PrintTo(const PlatnaBitmapa &p, std::ostream *os) { *os << p.nazev; }

class PlatneBitmapy : public ::testing::TestWithParam<PlatnaBitmapa> {};

TEST_P(PlatneBitmapy, LoadWithTheColoursTheyHold) {
  const PlatnaBitmapa &p = GetParam();
  QTemporaryDir slozka;
  const QString cesta = uloz(slozka, p.bmp.data());
  const TVysledek<QImage> nacteny = NactiBitmapu(cesta);

  // Stops the test here on failure, because the next line dereferences the result.
  ASSERT_TRUE(nacteny) << nacteny.chyba().text.toStdString();
  const QImage &obrazek = *nacteny;
  // In this format pixel() reports alpha 255, which is also what qRgb sets, so the loop below can
  // compare whole 32-bit values.
  EXPECT_EQ(obrazek.format(), QImage::Format_RGB32);
  // The loops run over the image's size and index `radky` with it, so a wrong size must end the
  // test before they read outside the vectors.
  ASSERT_EQ(obrazek.size(), QSize(static_cast<int>(p.radky[0].size()),
                                  static_cast<int>(p.radky.size())));
  for (int y = 0; y < obrazek.height(); ++y)
    for (int x = 0; x < obrazek.width(); ++x)
      EXPECT_EQ(obrazek.pixel(x, y), p.radky[y][x])
          << "pixel " << x << ", " << y;
}

// OS/2 colours are 3 bytes. The first three entries are chosen so that read
// at a Windows header's offsets, the picture would seem to need far more
// pixel data than the file holds.
const QByteArray PaletaOs2 =
    paleta({Bila, Cerna, Cervena, Zelena, Modra}, 256, 3);

// Pixel bytes start with the bottom row unless `vyska` is negative. In Os2WithAPalette the bytes
// 4, 0 are thus the lower row, Modra and Bila. In OneBitPerPixel 0xA0 is binary 10100000, so the
// three pixels have indices 1, 0, 1. In the Rle8 case with skipped pixels, two pixels end at x = 2
// in the bottom row, the jump leads to x = 3 in the row above, and one Zelena pixel lands there;
// the five untouched pixels take entry 0, Modra.
INSTANTIATE_TEST_SUITE_P(
    Druhy, PlatneBitmapy,
    ::testing::Values(
        PlatnaBitmapa{"Os2OfThirtyBytes",
                      {.hlavicka = 12, .pixely = radek24({Hneda})},
                      {{Hneda}}},
        PlatnaBitmapa{"Os2WithAPalette",
                      {.hlavicka = 12,
                       .sirka = 2,
                       .vyska = 2,
                       .bitu = 8,
                       .paleta = PaletaOs2,
                       .pixely = bajty({4, 0, 0, 0, 2, 3, 0, 0})},
                      {{Cervena, Zelena}, {Modra, Bila}}},
        PlatnaBitmapa{"Os2Version2",
                      {.hlavicka = 64, .pixely = radek24({Hneda})},
                      {{Hneda}}},
        PlatnaBitmapa{
            "TopDownRows",
            {.sirka = 2,
             .vyska = -2,
             .pixely = radek24({Cervena, Zelena}) + radek24({Modra, Bila})},
            {{Cervena, Zelena}, {Modra, Bila}}},
        PlatnaBitmapa{"OneBitPerPixel",
                      {.sirka = 3,
                       .bitu = 1,
                       .barev = 2,
                       .paleta = paleta({Bila, Cerna}),
                       .pixely = bajty({0xA0, 0, 0, 0})},
                      {{Cerna, Bila, Cerna}}},
        PlatnaBitmapa{"SixteenBitsWithMasksAfterTheHeader",
                      {.sirka = 2,
                       .bitu = 16,
                       .komprese = 3,
                       .masky = {0xFF00, 0x00FF, 0},
                       .pixely = bajty({0x00, 0xFF, 0xFF, 0x00})},
                      {{Cervena, Zelena}}},
        PlatnaBitmapa{"MasksInsideA52ByteHeader",
                      {.hlavicka = 52,
                       .bitu = 32,
                       .komprese = 3,
                       .masky = {0xFF, 0xFF00, 0xFF0000},
                       .pixely = bajty({0x30, 0x20, 0x10, 0})},
                      {{Hneda}}},
        PlatnaBitmapa{"AlphaMaskInsideA56ByteHeader",
                      {.hlavicka = 56,
                       .bitu = 32,
                       .komprese = 3,
                       .masky = {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
                       .pixely = bajty({0x30, 0x20, 0x10, 0xFF})},
                      {{Hneda}}},
        PlatnaBitmapa{"Windows108ByteHeader",
                      {.hlavicka = 108, .pixely = radek24({Hneda})},
                      {{Hneda}}},
        PlatnaBitmapa{"Windows124ByteHeader",
                      {.hlavicka = 124, .pixely = radek24({Hneda})},
                      {{Hneda}}},
        PlatnaBitmapa{"PixelsAfterAGapBehindThePalette",
                      {.sirka = 3,
                       .bitu = 8,
                       .barev = 2,
                       .paleta = paleta({Modra, Zelena}),
                       .pixely = bajty({1, 0, 1, 0}),
                       .zacatekPixelu = 14 + 40 + 8 + 20},
                      {{Zelena, Modra, Zelena}}},
        PlatnaBitmapa{"Rle8CoveringEveryPixel",
                      {.sirka = 4,
                       .vyska = 2,
                       .bitu = 8,
                       .komprese = 1,
                       .barev = 3,
                       .paleta = paleta({Cerna, Cervena, Zelena}),
                       // A run of four, end of line, four literal pixels, end.
                       .pixely = bajty({4, 1, 0, 0, 0, 4, 2, 1, 2, 1, 0, 1})},
                      {{Zelena, Cervena, Zelena, Cervena},
                       {Cervena, Cervena, Cervena, Cervena}}},
        PlatnaBitmapa{"Rle4CoveringEveryPixel",
                      {.sirka = 4,
                       .bitu = 4,
                       .komprese = 2,
                       .barev = 3,
                       .paleta = paleta({Cerna, Cervena, Zelena}),
                       .pixely = bajty({4, 0x12, 0, 1})},
                      {{Cervena, Zelena, Cervena, Zelena}}},
        PlatnaBitmapa{
            "Rle8SkippedPixelsTakeThePalettesFirstColour",
            {.sirka = 4,
             .vyska = 2,
             .bitu = 8,
             .komprese = 1,
             .barev = 3,
             .paleta = paleta({Modra, Cervena, Zelena}),
             // Two pixels, a jump 1 right and 1 up, one pixel, end.
             .pixely = bajty({2, 1, 0, 2, 1, 1, 1, 2, 0, 1})},
            {{Modra, Modra, Modra, Zelena}, {Cervena, Cervena, Modra, Modra}}},
        PlatnaBitmapa{"Rle8RunPastTheEdgeIsCutThere",
                      {.sirka = 4,
                       .bitu = 8,
                       .komprese = 1,
                       .barev = 2,
                       .paleta = paleta({Modra, Cervena}),
                       .pixely = bajty({9, 1, 0, 1})},
                      {{Cervena, Cervena, Cervena, Cervena}}}),
    [](const auto &info) { return std::string(info.param.nazev); });

// The 30 bytes are 14 of file header, 12 of OS/2 header and one padded row of 4. A Windows file
// needs 14 + 40 = 54 bytes for its headers alone, so a loader that demanded that many up front
// would refuse this valid picture.
TEST(PlatneBitmapy, AnOs2PictureCanBeSmallerThanAWindowsHeader) {
  const TBmp os2{.hlavicka = 12, .pixely = radek24({Hneda})};
  EXPECT_EQ(os2.data().size(), 30);
}

// Holds finished bytes instead of a TBmp, since some cases are cut short, patched, or not a bitmap
// at all.
struct NeplatnaBitmapa {
  const char *nazev;
  QByteArray data;
  const char *vChybe; // what the error must say besides the file's name
};

void PrintTo(const NeplatnaBitmapa &p, std::ostream *os) { *os << p.nazev; }

class NeplatneBitmapy : public ::testing::TestWithParam<NeplatnaBitmapa> {};

// A refusal must carry the path twice: in the error's `soubor` field and inside its text. The text
// must also contain the case's fragment, so rewording the loader's messages means changing the
// table below too.
TEST_P(NeplatneBitmapy, AreRefusedNamingTheFileAndTheFault) {
  const NeplatnaBitmapa &p = GetParam();
  QTemporaryDir slozka;
  const QString cesta = uloz(slozka, p.data);
  const TVysledek<QImage> nacteny = NactiBitmapu(cesta);

  // The error is read only after this check, as a successful result has none to show.
  ASSERT_FALSE(nacteny);
  const QString &chyba = nacteny.chyba().text;
  EXPECT_EQ(nacteny.chyba().soubor, cesta);
  EXPECT_TRUE(chyba.contains(cesta)) << chyba.toStdString();
  EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.vChybe)))
      << chyba.toStdString();
}

// Overwrites the little-endian pixel offset, which a BMP file keeps at byte 10. `data` must hold
// at least 14 bytes. It is taken by value, so the caller's array stays unchanged.
QByteArray sPixelyOd(QByteArray data, quint32 zacatek) {
  qToLittleEndian<quint32>(zacatek, data.data() + 10);
  return data;
}

// A valid picture that the cases below damage and the huge file test loads as it is. It takes 14 +
// 40 bytes of headers and two rows of 8 bytes, 70 bytes in all.
const TBmp DvaKratDva{.sirka = 2,
                      .vyska = 2,
                      .pixely =
                          radek24({Cervena, Zelena}) + radek24({Modra, Bila})};

// Cases differ from a loadable file in a chosen respect, so that the expected message identifies
// the check that refused it. Cutting the 70-byte picture to 40 bytes ends inside its headers,
// chopping one byte leaves the last row incomplete, and an offset of 5000 lies past the end. A
// height of -4097 is reported as 4097, without the sign that only marks top-down order. The OS/2
// palette needs 256 * 3 = 768 bytes, far more than the whole file has.
INSTANTIATE_TEST_SUITE_P(
    Vady, NeplatneBitmapy,
    ::testing::Values(
        NeplatnaBitmapa{"NotABitmap", "PK\x03\x04" + QByteArray(60, '\0'),
                        "neni bitmapa BMP"},
        NeplatnaBitmapa{"ShorterThanItsHeaders", "BM" + QByteArray(12, '\0'),
                        "neni bitmapa BMP"},
        NeplatnaBitmapa{"UnknownHeaderSize", TBmp{.hlavicka = 16}.data(),
                        "hlavicku (16 bajtu)"},
        NeplatnaBitmapa{"CutInsideTheInfoHeader", DvaKratDva.data().left(40),
                        "je zkraceny"},
        NeplatnaBitmapa{"TwoBitsPerPixel",
                        TBmp{.bitu = 2, .pixely = bajty({0, 0, 0, 0})}.data(),
                        "2 bitu na pixel"},
        NeplatnaBitmapa{"TwoPlanes", TBmp{.rovin = 2}.data(),
                        "2 barevnych rovin"},
        NeplatnaBitmapa{"Rle8At24Bits", TBmp{.komprese = 1}.data(),
                        "komprese 1 pri 24 bitech"},
        NeplatnaBitmapa{"MasksInAnOs2Version2Header",
                        TBmp{.hlavicka = 64, .bitu = 16, .komprese = 3}.data(),
                        "komprese 3 pri 16 bitech"},
        NeplatnaBitmapa{"Jpeg", TBmp{.komprese = 4}.data(), "komprese 4"},
        NeplatnaBitmapa{"CompressedTopDown",
                        TBmp{.vyska = -1, .bitu = 8, .komprese = 1}.data(),
                        "shora dolu"},
        NeplatnaBitmapa{"PaletteOf257Colours",
                        TBmp{.bitu = 8, .barev = 257}.data(),
                        "paleta 257 barev"},
        NeplatnaBitmapa{"ZeroWidth", TBmp{.sirka = 0}.data(),
                        "rozmery 0 x 1 px"},
        NeplatnaBitmapa{"ZeroHeight", TBmp{.vyska = 0}.data(),
                        "rozmery 1 x 0 px"},
        NeplatnaBitmapa{"TooWide", TBmp{.sirka = 4097}.data(),
                        "prilis velky: 4097 x 1 px (nejvyse 4096 x 4096 px)"},
        NeplatnaBitmapa{"TooTallTopDown", TBmp{.vyska = -4097}.data(),
                        "prilis velky: 1 x 4097 px"},
        NeplatnaBitmapa{"OneByteShortOfItsPixels", DvaKratDva.data().chopped(1),
                        "je zkraceny"},
        NeplatnaBitmapa{"PixelsStartPastTheEnd",
                        sPixelyOd(DvaKratDva.data(), 5000), "je zkraceny"},
        NeplatnaBitmapa{"CompressedDataLongerThanTheFile",
                        TBmp{.sirka = 4,
                             .bitu = 8,
                             .komprese = 1,
                             .velikostDat = 100,
                             .pixely = bajty({4, 1, 0, 1})}
                            .data(),
                        "je zkraceny"},
        // Its 8 bits call for 256 colours; the pixels are taken after them.
        NeplatnaBitmapa{"Os2PaletteShorterThanItsBits",
                        TBmp{.hlavicka = 12,
                             .bitu = 8,
                             .paleta = paleta({Bila, Cerna}, 2, 3),
                             .pixely = bajty({1, 0, 0, 0})}
                            .data(),
                        "je zkraceny"}),
    [](const auto &info) { return std::string(info.param.nazev); });

// Decodes with glibc's malloc perturbation on: every new block is filled with
// the complement of `bajt`, so a pixel nothing writes differs between runs.
QImage nactiPoPrepisuPameti(const QString &cesta, int bajt) {
  // The setting applies to the whole process, so it is switched on just around the load and off
  // again before returning.
  mallopt(M_PERTURB, bajt);
  const TVysledek<QImage> nacteny = NactiBitmapu(cesta);
  mallopt(M_PERTURB, 0);
  // A failed load gives a null image, which the caller has to check for: two failures would
  // otherwise compare as equal.
  return nacteny ? *nacteny : QImage();
}

TEST(KomprimovaneBitmapy, PixelsTheDataSkipsAreTheSameWhateverMemoryHeld) {
  // Sixteen colours, all different, so that either perturbed byte (0x0E or
  // 0x0D) read as a pixel shows a colour of its own.
  QByteArray sestnact = paleta({Modra, Cervena, Zelena});
  // Blue runs from 48 to 240 in steps of 16 while green and red stay fixed, so no two of these
  // entries are equal. Index 14 has blue 224 and index 13 has 208.
  for (int i = 3; i < 16; ++i)
    sestnact += bajty({i * 16, 100, 50, 0});
  // 64 x 32: blocks this large bypass malloc's caches, which are not
  // perturbed. Ten pixels, a jump 5 right and 3 up, four pixels, a run past
  // the right edge, end.
  const QByteArray rle8 = bajty({10, 1, 0, 2, 5, 3, 4, 2, 200, 1, 0, 1});
  // The same picture in 4 bits: each data byte holds two indices, so 0x11 paints index 1 in both
  // alternating positions. The expected pixels below therefore serve both files.
  const QByteArray rle4 =
      bajty({10, 0x11, 0, 2, 5, 3, 4, 0x22, 200, 0x11, 0, 1});
  // The 8-bit picture states its 16 colours because its depth would allow 256; with 4 bits,
  // sixteen is already the full palette.
  for (const TBmp &bmp : {TBmp{.sirka = 64,
                         .vyska = 32,
                         .bitu = 8,
                         .komprese = 1,
                         .barev = 16,
                         .paleta = sestnact,
                         .pixely = rle8},
                          TBmp{.sirka = 64,
                          .vyska = 32,
                          .bitu = 4,
                          .komprese = 2,
                          .paleta = sestnact,
                          .pixely = rle4}}) {
    QTemporaryDir slozka;
    const QString cesta = uloz(slozka, bmp.data());

    // The two values make new blocks hold 0x0E and 0x0D, so a pixel that the loader leaves
    // unwritten differs between the two images.
    const QImage prvni = nactiPoPrepisuPameti(cesta, 0xF1);
    const QImage druhy = nactiPoPrepisuPameti(cesta, 0xF2);

    ASSERT_FALSE(prvni.isNull());
    EXPECT_TRUE(prvni == druhy) << bmp.bitu << " bits";
    // Qt counts rows from the top, so y = 31 is the row the stream starts with. The points checked
    // cover the first run, the cut run, and two places the stream never reaches.
    EXPECT_EQ(prvni.pixel(0, 31), Cervena);
    EXPECT_EQ(prvni.pixel(20, 28), Cervena) << "cut at the edge";
    EXPECT_EQ(prvni.pixel(0, 0), Modra) << "skipped";
    EXPECT_EQ(prvni.pixel(63, 31), Modra) << "skipped";
  }
}

// Pictures larger than the part a brick shows, each compared with Qt's own
// decoding of the whole file, cut afterwards.
const QSize Cihla(50, 25);

// Deterministic bytes from a seed.
class TNahoda {
public:
  // The same seed gives the same sequence, so a failing picture can be produced again.
  explicit TNahoda(std::uint32_t seminko) : stav_(seminko) {}
  // Returns a number from 0 to `pocet` - 1; `pocet` must be positive, as it is the divisor. The
  // unsigned state wraps around on overflow, which is well defined. Dropping the low 8 bits
  // matters because in such a generator they repeat after short periods.
  int operator()(int pocet) {
    stav_ = stav_ * 1664525u + 1013904223u;
    return static_cast<int>((stav_ >> 8) % static_cast<std::uint32_t>(pocet));
  }

private:
  std::uint32_t stav_;
};

// Rows of random pixels, each padded to whole 4-byte words; paletted pixels
// stay within a 16-colour palette.
QByteArray nahodneRadky(QSize velikost, int bitu, std::uint32_t seminko) {
  TNahoda nahoda(seminko);
  // Rounds the row up to whole 32-bit words. For 73 pixels of 24 bits that is (1752 + 31) / 32 =
  // 55 words, or 220 bytes, of which 219 are pixels.
  const int radek = (velikost.width() * bitu + 31) / 32 * 4;
  QByteArray data;
  // Padding is random too, so reading it as pixels would show up in the comparison. At 8 bits a
  // byte is one index and must stay below 16; at 4 bits any byte is two valid indices.
  for (int i = 0; i < radek * velikost.height(); ++i)
    data.append(static_cast<char>(nahoda(bitu == 8 ? 16 : 256)));
  return data;
}

// A complete RLE stream of random runs, literal runs and jumps, rows from the
// bottom. Runs cross the part's edge and may run on past a row's end into
// the row below, as Qt lets them; a literal run stays within its row, since
// Qt reads only the part of one that fits before the bottom row's end.
QByteArray nahodneRle(QSize velikost, int bitu, std::uint32_t seminko) {
  TNahoda nahoda(seminko);
  // One data byte of a run: a single index at 8 bits, two indices packed into its halves at 4
  // bits.
  const auto dvaPixely = [&] {
    return bitu == 8 ? nahoda(16) : nahoda(16) << 4 | nahoda(16);
  };
  QByteArray data;
  // Here `y` counts from the bottom and `x` follows the position in the row. Both are tracked only
  // to choose steps that fit; a jump can move `y` on as well, so a pass of the loop may cover more
  // than one row.
  for (int y = 0, x = 0; y < velikost.height(); ++y, x = 0) {
    for (int krok = nahoda(6); krok > 0; --krok) {
      const int druh = nahoda(6);
      if (druh <= 2) {
        const int pocet = 1 + nahoda(60);
        data += bajty({pocet, dvaPixely()});
        // `x` may now lie beyond the width. The literal branch then no longer fits, and a step
        // that draws it adds nothing.
        x += pocet;
      } else if (druh <= 4 && x + 3 <= velikost.width()) {
        // Counts below 3 after a zero byte are the codes for end of line, end of picture and jump,
        // so a literal run starts at 3. The bound keeps it in the row: at x = 70 of 73 only
        // nahoda(1) = 0 is possible, giving exactly 3 pixels.
        const int pocet = 3 + nahoda(std::min(40, velikost.width() - x - 2));
        const int bajtu = bitu == 8 ? pocet : (pocet + 1) / 2;
        data += bajty({0, pocet});
        for (int i = 0; i < bajtu; ++i)
          data.append(static_cast<char>(dvaPixely()));
        // Literal data are padded to an even number of bytes. Five pixels at 4 bits take 3 bytes
        // and one of padding; without it the decoder would read the next code shifted by a byte.
        if (bajtu % 2 == 1)
          data.append('\0');
        x += pocet;
      } else if (druh == 5) {
        const int dy = nahoda(3) == 0 ? 1 : 0;
        const int dx = nahoda(12);
        data += bajty({0, 2, dx, dy});
        // Keeps the tracked column inside the row, also after a run that went past its end.
        x = std::min(x + dx, velikost.width() - 1);
        y += dy;
      }
    }
    data += bajty({0, 0});
  }
  return data + bajty({0, 1});
}

// Sixteen different colours, 4 bytes each, so a wrong index shows as a wrong colour. Entry 0 is
// pure green, not black, which tells skipped pixels filled with the first colour from zeroed
// memory.
QByteArray sestnactBarev() {
  QByteArray data;
  for (int i = 0; i < 16; ++i)
    data += bajty({i * 16, 255 - i * 16, i * 7, 0});
  return data;
}

// Qt's decoding of the whole file; compressed data are decoded over the
// palette's first colour, as the loader promises.
QImage celyOdQt(QByteArray bmp, QSize velikost, bool rle) {
  // The buffer refers to `bmp` without copying it; the by-value parameter stays alive until the
  // function returns.
  QBuffer zarizeni(&bmp);
  zarizeni.open(QIODevice::ReadOnly);
  QImageReader ctecka(&zarizeni, "BMP");
  ctecka.setAutoDetectImageFormat(false);
  QImage obrazek;
  if (rle) {
    // Qt can decode into an image that already has the right size and format. Filling it with
    // index 0 first gives skipped pixels a defined value instead of whatever the memory held.
    obrazek = QImage(velikost, QImage::Format_Indexed8);
    obrazek.fill(0);
  }
  // The null image returned on failure has a different size from the one expected, which the test
  // checks before comparing.
  if (!ctecka.read(&obrazek))
    return {};
  // The loader's result is in this format as well, so the two images can be compared directly.
  return obrazek.convertToFormat(QImage::Format_RGB32);
}

// Describes a generated picture by its size, depth, compression and seed; the pixels themselves
// are made in bmp().
struct VetsiObrazek {
  const char *nazev;
  QSize velikost;
  int bitu;
  int komprese = 0;
  bool shoraDolu = false;
  std::uint32_t seminko = 1;

  // Nonzero `komprese` selects the RLE generator, otherwise plain rows are made. Depths up to 8
  // bits get a palette: 8 bytes are the two colours of a 1-bit picture, 64 bytes the sixteen of
  // the others. The 8-bit generators keep their indices below 16 to match.
  TBmp bmp() const {
    const bool rle = komprese != 0;
    const bool paleta = bitu <= 8;
    return TBmp{.sirka = velikost.width(),
                .vyska = shoraDolu ? -velikost.height() : velikost.height(),
                .bitu = static_cast<quint16>(bitu),
                .komprese = static_cast<quint32>(komprese),
                .barev = paleta ? (bitu == 1 ? 2u : 16u) : 0u,
                .paleta = paleta ? sestnactBarev().left(bitu == 1 ? 8 : 64)
                                 : QByteArray(),
                .pixely = rle ? nahodneRle(velikost, bitu, seminko)
                              : nahodneRadky(velikost, bitu, seminko)};
  }
};

void PrintTo(const VetsiObrazek &p, std::ostream *os) { *os << p.nazev; }

class VyrezCihly : public ::testing::TestWithParam<VetsiObrazek> {};

TEST_P(VyrezCihly, KeepsExactlyTheTopLeftPartThatQtWouldShow) {
  const VetsiObrazek &p = GetParam();
  const TBmp bmp = p.bmp();
  QTemporaryDir slozka;
  const QString cesta = uloz(slozka, bmp.data());
  const QImage cely = celyOdQt(bmp.data(), p.velikost, p.komprese != 0);
  // Without this check a file that Qt refuses would look like a fault of the loader.
  ASSERT_EQ(cely.size(), p.velikost) << "Qt could not decode the whole file";
  const TVysledek<QImage> nacteny = NactiBitmapu(cesta, {.vyrez = Cihla});

  ASSERT_TRUE(nacteny) << nacteny.chyba().text.toStdString();
  const QImage &vyrez = *nacteny;
  EXPECT_EQ(vyrez.format(), QImage::Format_RGB32);
  // Each side is limited on its own: 90 x 12 is cut to 50 x 12, and 30 x 10 stays whole.
  const QRect cast(QPoint(0, 0), p.velikost.boundedTo(Cihla));
  ASSERT_EQ(vyrez.size(), cast.size());
  EXPECT_TRUE(vyrez == cely.copy(cast));
}

// Most sizes exceed 50 x 25 both ways, so columns and rows are dropped. Widths such as 73 leave
// rows that need padding. The 1-bit case is cut after 50 pixels, in the middle of its seventh
// byte. In rows of 9 pixels a run of up to 60 crosses several rows, so the position has to be
// carried on correctly outside the part that is kept.
INSTANTIATE_TEST_SUITE_P(
    Formaty, VyrezCihly,
    ::testing::Values(
        VetsiObrazek{"Rgb24BottomUp", {73, 41}, 24},
        VetsiObrazek{"Rgb24TopDown", {73, 41}, 24, 0, true},
        VetsiObrazek{"Paletted8BottomUp", {73, 41}, 8},
        VetsiObrazek{"Paletted8TopDown", {73, 41}, 8, 0, true},
        VetsiObrazek{"Paletted4BottomUp", {73, 41}, 4},
        VetsiObrazek{"OneBitTopDown", {77, 30}, 1, 0, true},
        VetsiObrazek{"Rgb32OnePixelLargerEachWay", {51, 26}, 32},
        VetsiObrazek{"SmallerThanThePartStaysWhole", {30, 10}, 24},
        VetsiObrazek{"WiderButLower", {90, 12}, 8},
        VetsiObrazek{"Rle8", {73, 41}, 8, 1},
        VetsiObrazek{"Rle8OtherRuns", {120, 60}, 8, 1, false, 7},
        VetsiObrazek{"Rle8NarrowRowsRunOnAcrossMany", {9, 40}, 8, 1, false, 3},
        VetsiObrazek{"Rle4", {73, 41}, 4, 2},
        VetsiObrazek{"Rle4OtherRuns", {120, 60}, 4, 2, false, 11}),
    [](const auto &info) { return std::string(info.param.nazev); });

TEST(VelkeSoubory, APictureAtTheStartOfAHugeFileLoadsReadingOnlyItsPixels) {
  QTemporaryDir slozka;
  const QString cesta = uloz(slozka, DvaKratDva.data());
  ASSERT_TRUE(QFile::resize(cesta, qint64{2} << 30)); // sparse

  // The child hands its result back as text, so it returns either the picture's size or the
  // loader's error. A failed load then shows its reason in the comparison below.
  const TPotomek potomek = VOmezenemPotomku(
      [&] {
        const TVysledek<QImage> obrazek = NactiBitmapu(cesta);
        return !obrazek ? obrazek.chyba().text.toStdString()
                        : std::to_string(obrazek->width()) + " x " +
                              std::to_string(obrazek->height());
      },
      10, 64);

  // Checked first because the output means something only if the child finished; `proc` is printed
  // when it did not.
  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  EXPECT_EQ(potomek.vystup, "2 x 2");
}

} // namespace
