// SPDX-License-Identifier: GPL-3.0-or-later
#include "Omezene.h"
#include "Pripravky.h"

#include "sound/Efekt.h"
#include "sound/Zvuk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// WAV numbers are little-endian whatever the machine, so the bytes are laid out explicitly.
QByteArray slovo32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray slovo16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// The defaults describe the one accepted form: PCM, mono, 44,100 Hz, 16 bits. A test changes a
// single argument to get a file wrong in just that respect.
QByteArray format(quint16 druh = 1, quint16 kanalu = 1,
                  quint32 vzorkovani = 44100, quint16 bitu = 16) {
  // The chunk body is 16 bytes long. The derived fields follow from the arguments: 44100 * 1 * 16
  // / 8 = 88,200 bytes a second and 2 bytes a sample.
  return "fmt " + slovo32(16) + slovo16(druh) + slovo16(kanalu) +
         slovo32(vzorkovani) + slovo32(vzorkovani * kanalu * bitu / 8) +
         slovo16(static_cast<quint16>(kanalu * bitu / 8)) + slovo16(bitu);
}

// The RIFF size counts what follows it, the four bytes of "WAVE" and the chunks, but not its own
// eight bytes of header.
QByteArray wav(const QByteArray &kusy) {
  return "RIFF" + slovo32(static_cast<quint32>(4 + kusy.size())) + "WAVE" +
         kusy;
}

// Writes the length as it is and adds no padding, so three bytes give a chunk with one and a half
// samples.
QByteArray data(const QByteArray &vzorky) {
  return "data" + slovo32(static_cast<quint32>(vzorky.size())) + vzorky;
}

TEST(Zvuk, ReadsItsOwnFormAndSkipsChunksItDoesNotKnow) {
  // The unknown chunk has an odd length, 3, and RIFF pads such a chunk to an even one. A reader
  // that skipped only three bytes would look for the format one byte too early.
  const TVysledek<TZvuk> zvuk =
      TZvuk::ZDat(wav("LIST" + slovo32(3) + "abc" + '\0' + format() +
                      data(slovo16(1) + slovo16(static_cast<quint16>(-2)))));
  ASSERT_TRUE(zvuk) << zvuk.chyba().text.toStdString();
  EXPECT_EQ(zvuk->vzorky(), (std::vector<std::int16_t>{1, -2}));
}

TEST(Zvuk, RefusesWhatIsNotItsFormWhole) {
  // Two good samples, so in the cases about the format nothing but the format is at fault.
  const QByteArray dva = slovo16(1) + slovo16(2);
  struct TPripad {
    const char *co;
    QByteArray data;
    TDruhChyby druh;
  };
  constexpr TDruhChyby Poskozeny = TDruhChyby::Poskozeny;
  constexpr TDruhChyby Nepodporovany = TDruhChyby::Nepodporovany;
  constexpr TDruhChyby Zkraceny = TDruhChyby::Zkraceny;
  // Data that claims 1000 bytes and has 4 counts as cut short, while 3 whole bytes are damaged,
  // being no multiple of 2. The length 0xffffffff has to be held against the bytes left: added to
  // a position in 32 bits it would wrap round to a small number.
  const TPripad pripady[] = {
      {"empty", {}, Poskozeny},
      {"not RIFF", "RIFX" + slovo32(4) + "WAVE", Poskozeny},
      {"not WAVE", "RIFF" + slovo32(4) + "AVI ", Poskozeny},
      {"no format", wav(data(dva)), Zkraceny},
      {"no data", wav(format()), Zkraceny},
      {"stereo", wav(format(1, 2) + data(dva)), Nepodporovany},
      {"8 bits", wav(format(1, 1, 44100, 8) + data(dva)), Nepodporovany},
      {"48 kHz", wav(format(1, 1, 48000) + data(dva)), Nepodporovany},
      {"float", wav(format(3) + data(dva)), Nepodporovany},
      {"data longer than the file",
       wav(format() + "data" + slovo32(1000) + dva), Zkraceny},
      {"a chunk claiming 4 GB", wav(format() + "LIST" + slovo32(0xffffffff)),
       Zkraceny},
      {"odd data", wav(format() + data("abc")), Poskozeny},
      {"no samples", wav(format() + data({})), Poskozeny},
      {"header cut short", wav(format().left(10)), Zkraceny},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(p.co);
    const TVysledek<TZvuk> zvuk = TZvuk::ZDat(p.data);
    ASSERT_FALSE(zvuk);
    EXPECT_EQ(zvuk.chyba().druh, p.druh);
    EXPECT_FALSE(zvuk.chyba().text.isEmpty());
  }
}

TEST(Zvuk, ASoundFileIsReadOnlyWhenItIsARegularFileOfSensibleSize) {
  QTemporaryDir slozka;
  const QString velky = slozka.filePath(QStringLiteral("velky.wav"));
  // Correct in form and only too big, 20 MiB of silence, so its size is the one ground for
  // refusing it.
  ZapisSoubor(velky, wav(format() + data(QByteArray(20 * 1024 * 1024, '\0'))));
  const QString fifo = slozka.filePath(QStringLiteral("fifo.wav"));
  // Opening a FIFO for reading normally waits for a writer, and none comes here; /dev/zero in turn
  // has no end. A reader has to find out what kind of file it has before it reads.
  VytvorFifo(fifo);
  for (const QString &cesta :
       {velky, fifo, QStringLiteral("/dev/zero"), slozka.path(),
        slozka.filePath(QStringLiteral("neni.wav"))}) {
    SCOPED_TRACE(cesta.toStdString());
    // The reading is done in a child process, so a read that hangs or swells shows up as a child
    // that did not finish, and the test itself goes on.
    const TPotomek potomek = VOmezenemPotomku([&] {
      const TVysledek<TZvuk> zvuk = TZvuk::Nacti(cesta);
      return std::string(!zvuk && !zvuk.chyba().text.isEmpty() ? "refused"
                                                               : "read");
    });
    ASSERT_TRUE(potomek.dobehl) << potomek.proc;
    EXPECT_EQ(potomek.vystup, "refused");
  }
}

// The shipped effects, as scripts/make_sounds.py made them: each is read,
// the effects of play are short, and all sound equally loud.
TEST(Zvuk, TheShippedEffectsAreShortWhereTheyMustBeAndEquallyLoud) {
  const QDir data(QStringLiteral(CIHLOBIJ_SLOZKA_DAT));
  std::vector<double> hlasitosti;
  for (int i = 0; i < PocetEfektu; ++i) {
    const auto efekt = static_cast<TEfekt>(i);
    SCOPED_TRACE(SouborEfektu(efekt));
    const TVysledek<TZvuk> zvuk =
        TZvuk::Nacti(data.filePath(QLatin1String(SouborEfektu(efekt))));
    ASSERT_TRUE(zvuk) << zvuk.chyba().text.toStdString();
    const std::vector<std::int16_t> &v = zvuk->vzorky();
    // The three effects that end a level or a game may last up to 3 seconds. The others accompany
    // play and must stay under 200 ms, which is 8,820 samples.
    const bool konec = efekt == TEfekt::LevelDohran ||
                       efekt == TEfekt::GameOver || efekt == TEfekt::Vyhra;
    const double ms =
        1000.0 * static_cast<double>(v.size()) / TZvuk::Vzorkovani;
    if (!konec) {
      EXPECT_LT(ms, 200);
    }
    EXPECT_LE(ms, 3000);
    // RMS over where it sounds, above 1 % of its peak, as the script levels.
    int spicka = 0;
    // Widened to int before the absolute value, because 32768 does not fit in 16 bits.
    for (const std::int16_t s : v)
      spicka = std::max(spicka, std::abs(int{s}));
    double soucet = 0;
    long pocet = 0;
    // Quiet stretches are left out, or a long fade would make an effect look softer than it
    // sounds. With a peak of 20000, samples up to 200 are skipped.
    for (const std::int16_t s : v)
      if (std::abs(int{s}) > spicka / 100) {
        soucet += double(s) * s;
        ++pocet;
      }
    // Decibels relative to full scale: an RMS of a tenth of 32767 gives -20.
    hlasitosti.push_back(20 * std::log10(std::sqrt(soucet / pocet) / 32767));
    EXPECT_LT(spicka, 32767) << "never at full scale";
  }
  // Only the spread matters, not the level itself. One decibel is about 12 % in amplitude.
  const auto [tise, hlasite] =
      std::minmax_element(hlasitosti.begin(), hlasitosti.end());
  EXPECT_LT(*hlasite - *tise, 1.0) << "dB between the loudest and the softest";
}

} // namespace
