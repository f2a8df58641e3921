// SPDX-License-Identifier: GPL-3.0-or-later
// The record reader takes hostile files: each is refused with one line that
// says why, in bounded time and memory, and never half read.

#include "Omezene.h"
#include "Pripravky.h"
#include "player/DuvodTextem.h"

#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using TBajty = std::vector<std::uint8_t>;

// Offsets of the header's fields (docs/zaznam.md).
constexpr std::size_t VerzeFormatu = 8, VerzePravidel = 10, Interval = 20,
                      SirkaMicku = 22, VyskaMicku = 24, SirkaPlosiny = 26,
                      PrvniLevel = 30, Konec = 34, Skore = 37, Level = 41,
                      Zivoty = 45, Kroku = 47, DelkaTela = 51, DelkaBaliku = 55,
                      Tempo = 59, Hlavicka = 60;

// A small real game: one level, a few hundred steps, lost.
TZaznam malaHra() {
  // Each call builds the same record from fixed values, so callers may call it again and index
  // into the written bytes with constant offsets.
  THlavickaZaznamu h;
  h.datum = 1'765'000'000;
  h.sirkaMicku = 10;
  h.vyskaMicku = 10;
  h.sirkaPlosiny = 80;
  h.vyskaPlosiny = 10;
  // The name is five bytes long, which nejvetsiTelo counts on when it cuts the file at Hlavicka +
  // 5; change both together.
  h.jmeno = "Honza";
  TZaznam zaznam(h);
  TMapa mapa{};
  mapa[0] = 1;
  mapa[20] = 5;
  zaznam.PridejLevel(mapa);
  for (int i = 0; i < 300; ++i)
    zaznam.PridejKrok(100 + (i / 7) % 40);
  // The result is taken from a replay of the steps rather than written by hand, so the header
  // claims just what OverZaznam will find. That is what lets a test alter a single claim and see
  // that one named.
  const TOvereniZaznamu o = OverZaznam(zaznam);
  zaznam.setVysledek(o.konec, o.skore, o.level, o.zivoty);
  return zaznam;
}

// Stores the low 16 bits of `v`, low byte first: 8001 is 0x1f41 and becomes 0x41, 0x1f. Higher
// bits are dropped, which u32 below relies on. There is no bounds check, so `b` must already reach
// past kde + 1.
void u16(TBajty &b, std::size_t kde, std::uint32_t v) {
  b[kde] = static_cast<std::uint8_t>(v);
  b[kde + 1] = static_cast<std::uint8_t>(v >> 8);
}
void u32(TBajty &b, std::size_t kde, std::uint32_t v) {
  u16(b, kde, v);
  u16(b, kde + 2, v >> 16);
}

// The checksum put right again, so that the field itself is what is judged.
void sectiZnovu(TBajty &b) {
  // The checksum is the file's last four bytes and covers all before them. Call this after every
  // other change, and only once those four bytes exist.
  u32(b, b.size() - 4,
      static_cast<std::uint32_t>(
          crc32(0, b.data(), static_cast<uInt>(b.size() - 4))));
}

// The header of `b` over a body of our own: packed `telo`, declaring
// `delkaTela` unpacked bytes.
TBajty sTelem(TBajty b, const TBajty &telo, std::uint32_t delkaTela) {
  // The name's length is a 16-bit field at 35, low byte first; the shift binds tighter than the
  // `|`. With "Honza" it is 5, so the packed body starts at 60 + 5 = 65.
  const std::size_t jmeno = b[35] | b[36] << 8;
  // compressBound gives the worst-case size; compress2 takes `n` as the room available and leaves
  // the length really used in it, hence the resize after.
  uLongf n = compressBound(static_cast<uLong>(telo.size()));
  TBajty balik(n);
  compress2(balik.data(), &n, telo.data(), static_cast<uLong>(telo.size()), 9);
  balik.resize(n);
  // Cuts off the old body and checksum but keeps the header and the name. Any header field the
  // caller changed beforehand survives and is covered by the new checksum.
  b.resize(Hlavicka + jmeno);
  b.insert(b.end(), balik.begin(), balik.end());
  // Room for the checksum, which sectiZnovu fills in once the two lengths are written.
  b.resize(b.size() + 4);
  u32(b, DelkaTela, delkaTela);
  u32(b, DelkaBaliku, static_cast<std::uint32_t>(balik.size()));
  sectiZnovu(b);
  return b;
}

// The packed body of `b` changed by `zmena`, its length and the checksum put
// right again.
TBajty sBalikem(TBajty b, const std::function<void(TBajty &)> &zmena) {
  const std::size_t jmeno = b[35] | b[36] << 8;
  // The packed bytes alone: after the name, up to the four bytes of checksum.
  TBajty balik(b.begin() + static_cast<std::ptrdiff_t>(Hlavicka + jmeno),
               b.end() - 4);
  zmena(balik);
  b.resize(Hlavicka + jmeno);
  b.insert(b.end(), balik.begin(), balik.end());
  b.resize(b.size() + 4);
  // Only the packed length follows the change. DelkaTela still declares the original unpacked
  // size, so the damage has to be found in the packed data itself.
  u32(b, DelkaBaliku, static_cast<std::uint32_t>(balik.size()));
  sectiZnovu(b);
  return b;
}

// The body of malaHra() with one change.
TBajty teloMaleHry(const std::function<void(TBajty &)> &zmena) {
  // The body starts with the number of levels (bytes 0 to 3), then for the level its number (4 to
  // 7) and its kind (8, where 0 means bricks follow). The bricks start at 9, one byte each, and
  // the steps come after them. The cases below change bytes by these indices.
  TBajty telo{1, 0, 0, 0, 1, 0, 0, 0, 0};
  TMapa mapa{};
  for (std::int32_t kod : mapa)
    telo.push_back(static_cast<std::uint8_t>(kod));
  for (std::uint8_t k : malaHra().Kroky())
    telo.push_back(k);
  // The change comes last, on the whole body, so it may overwrite, cut or insert anywhere. The
  // caller packs the result with sTelem.
  zmena(telo);
  return telo;
}

// One file to be refused. `udelej` gets a valid record by value and may change it, or ignore it
// and build its own. `nazev` becomes part of the test's name, so it must be unique and hold only
// letters and digits.
struct TNepratelsky {
  const char *nazev;
  std::function<TBajty(TBajty)> udelej;
  const char *duvod; // a part of the reason given
};

// A valid record with one header field overwritten and the checksum renewed. The field is two
// bytes wide unless `u32pole` is set; a one-byte field must not go through here, as the write
// would spill into its neighbour.
TBajty pole(std::size_t kde, std::uint32_t v, bool u32pole = false) {
  TBajty b = FormatZaznamu::Zapis(malaHra());
  u32pole ? u32(b, kde, v) : u16(b, kde, v);
  sectiZnovu(b);
  return b;
}

// As version 1 wrote it: the interval in whole milliseconds, then the
// reserved byte.
TBajty verze1(std::uint32_t ms, std::uint8_t vyhrazeny) {
  // The same two bytes count eighths of a millisecond in the current format: 8000 is a second and
  // the normal 15.625 ms is 125. Here `ms` is stored as it is, so a 5 means 5 ms.
  TBajty b = FormatZaznamu::Zapis(malaHra());
  u16(b, VerzeFormatu, 1);
  u16(b, Interval, ms);
  b[Tempo] = vyhrazeny;
  sectiZnovu(b);
  return b;
}

// Cases that leave the checksum broken and still expect another reason also pin the order of the
// reader's checks. Those that pass 0 to sTelem as the unpacked length leave it for pripravit to
// fill in.
const std::vector<TNepratelsky> &nepratelske() {
  static const std::vector<TNepratelsky> pripady = {
      {"Empty", [](TBajty) { return TBajty{}; }, "značka"},
      {"MagicOnly", [](TBajty b) { return TBajty(b.begin(), b.begin() + 8); },
       "zkrácený"},
      {"CutInTheHeader",
       [](TBajty b) { return TBajty(b.begin(), b.begin() + 40); }, "zkrácený"},
      {"CutInTheBody",
       [](TBajty b) {
         // The last four bytes are now packed data, read as if they were the checksum, so the sum
         // is what fails.
         b.resize(b.size() - 10);
         return b;
       },
       "součet"},
      {"OneByteMissing",
       [](TBajty b) {
         b.pop_back();
         return b;
       },
       "součet"},
      {"WrongMagic",
       [](TBajty b) {
         // The checksum is left stale on purpose: the reason must still be the magic, which
         // therefore has to be judged first.
         b[0] = 'X';
         return b;
       },
       "značka"},
      {"TextModeCopy",
       [](TBajty b) {
         b.erase(b.begin() + 4); // the \r gone
         return b;
       },
       "značka"},
      {"NewerFormat", [](TBajty) { return pole(VerzeFormatu, 3); }, "verze 3"},
      {"FormatZero", [](TBajty) { return pole(VerzeFormatu, 0); }, "verze 0"},
      {"OtherRules", [](TBajty) { return pole(VerzePravidel, 7); },
       "pravidel verze 7"},
      {"ChecksumWrong",
       [](TBajty b) {
         // Here the data is whole and only the stored sum is off by one bit.
         b.back() ^= 1;
         return b;
       },
       "součet"},
      {"NameChanged",
       [](TBajty b) {
         // The first byte after the header belongs to the name; with the sum not renewed, this
         // shows that the checksum covers the name too.
         b[Hlavicka] = 'X';
         return b;
       },
       "součet"},
      {"IntervalZero", [](TBajty) { return pole(Interval, 0); }, "interval"},
      {"IntervalBelowAMillisecond", [](TBajty) { return pole(Interval, 7); },
       "interval"},
      {"IntervalOverASecond", [](TBajty) { return pole(Interval, 8001); },
       "interval"},
      {"UnknownPace",
       [](TBajty b) {
         // Written directly because the field is a single byte and the last of the header: pole
         // would also overwrite the first letter of the name. 0 and 1 are the values in use.
         b[Tempo] = 2;
         sectiZnovu(b);
         return b;
       },
       "průběh rychlosti"},
      {"Version1IntervalZero", [](TBajty) { return verze1(0, 0); }, "interval"},
      {"Version1IntervalOverASecond", [](TBajty) { return verze1(1001, 0); },
       "interval"},
      {"Version1ReservedByteSet", [](TBajty) { return verze1(5, 1); },
       "vyhrazený bajt"},
      {"BallTooWide", [](TBajty) { return pole(SirkaMicku, 101); }, "míčku"},
      {"BallTooTallToBeLost", [](TBajty) { return pole(VyskaMicku, 21); },
       "míčku"},
      {"NoBall", [](TBajty) { return pole(SirkaMicku, 0); }, "míčku"},
      {"PaddleTooNarrow", [](TBajty) { return pole(SirkaPlosiny, 4); },
       "plošiny"},
      {"PaddleTooWide", [](TBajty) { return pole(SirkaPlosiny, 791); },
       "plošiny"},
      {"FirstLevelZero", [](TBajty) { return pole(PrvniLevel, 0, true); },
       "první level"},
      {"UnknownEnding",
       [](TBajty b) {
         // A single byte again: through pole the high half would land on byte 35 and zero the
         // length of the name.
         b[Konec] = 9;
         sectiZnovu(b);
         return b;
       },
       "konec"},
      {"TooManyLives", [](TBajty) { return pole(Zivoty, 4); }, "životy"},
      {"StepsBeyondTheBound",
       [](TBajty) { return pole(Kroku, FormatZaznamu::NejvicKroku + 1, true); },
       "kroků"},
      {"StepsBeyondTheData",
       [](TBajty) { return pole(Kroku, 50'000'000, true); },
       "hlavička hlásí 50000000"},
      {"BodyBeyondTheBound",
       [](TBajty) {
         // One byte over the limit is only declared; the body itself stays small, so the refusal
         // has to come from the header's number.
         return pole(
             DelkaTela,
             static_cast<std::uint32_t>(FormatZaznamu::NejvetsiTelo) + 1, true);
       },
       "bajtů dat"},
      {"ScoreWithTheTopBitSet",
       [](TBajty) { return pole(Skore, 0x8000'0000u, true); }, "skóre"},
      {"ClaimedLevelZero", [](TBajty) { return pole(Level, 0, true); },
       "dosažený level"},
      {"ClaimedLevelAboveTheHighest",
       [](TBajty) { return pole(Level, 100'000, true); }, "dosažený level"},
      // 32 MiB of zeros pack into some 32 kB; declared as 2 kB they are
      // unpacked no further than that.
      {"DecompressionBomb",
       [](TBajty b) { return sTelem(b, TBajty(32u << 20, 0), 2048); },
       "na víc než ohlášených 2048 bajtů"},
      {"BodyShorterThanDeclared",
       [](TBajty b) { return sTelem(b, TBajty(100, 0), 4096); },
       "jen na 100 bajtů, hlavička hlásí 4096"},
      {"BytesAfterThePackedData",
       [](TBajty b) {
         // sBalikem renews the packed length and the checksum, so the three extra bytes show only
         // when the packed stream ends before its declared length does.
         return sBalikem(b, [](TBajty &balik) {
           balik.insert(balik.end(), {1, 2, 3});
         });
       },
       "jsou ještě další bajty (3)"},
      {"PackedDataCutShort",
       [](TBajty b) {
         // A zlib stream ends with a four-byte check, so dropping six bytes also takes the last
         // two of the compressed data.
         return sBalikem(b,
                         [](TBajty &balik) { balik.resize(balik.size() - 6); });
       },
       "useknutá"},
      {"PackedDataDamaged",
       [](TBajty b) {
         // zlib's own header: its check no longer holds.
         return sBalikem(b, [](TBajty &balik) { balik[1] ^= 1; });
       },
       "poškozená"},
      {"NoLevel",
       [](TBajty b) {
         // The body is nothing but a level count of zero; pripravit then declares its real length,
         // 4.
         return sTelem(b, teloMaleHry([](TBajty &t) { t = {0, 0, 0, 0}; }), 0);
       },
       "žádný level"},
      {"MoreLevelsThanTheBodyHolds",
       [](TBajty b) {
         // Setting the second byte of the count makes it 0x1001, that is 4097 levels, while the
         // body holds one level and the steps.
         return sTelem(b, teloMaleHry([](TBajty &t) { t[1] = 0x10; }), 0);
       },
       "uprostřed levelu"},
      {"UnreadableLevelNotTheLast",
       [](TBajty b) {
         return sTelem(b, teloMaleHry([](TBajty &t) {
                         // Two levels are announced and the first is given kind 1, unreadable,
                         // which is accepted only for the last level.
                         t[0] = 2;
                         t[8] = 1;
                       }),
                       0);
       },
       "nečitelném"},
      {"LevelAboveTheHighest",
       [](TBajty b) {
         // The first level in the body must carry the number in the header, so both are raised to
         // the highest one; only the second level is then out of range. sTelem renews the checksum
         // after this write.
         u32(b, PrvniLevel, Cihlobij::NejvyssiCisloLevelu);
         return sTelem(b, teloMaleHry([](TBajty &t) {
                         t[0] = 2;
                         t[4] = 0x9f; // 99999
                         t[5] = 0x86;
                         t[6] = 0x01;
                         // Four bytes of number, low byte first, then kind 1, so no bricks need to
                         // follow.
                         TBajty druhy{0xa0, 0x86, 0x01, 0, 1}; // 100000
                         // Goes in right behind the first level's bricks and ahead of the steps.
                         t.insert(t.begin() + 9 + Cihlobij::PocetBunek,
                                  druhy.begin(), druhy.end());
                       }),
                       0);
       },
       "po sobě od prvního (100000)"},
      {"BrickCodeSix",
       [](TBajty b) {
         // The sixth cell of the map; 5 is the highest code malaHra uses.
         return sTelem(b, teloMaleHry([](TBajty &t) { t[9 + 5] = 6; }), 0);
       },
       "kód cihly 6"},
      {"LevelsNotInOrder",
       [](TBajty b) {
         // The header still says that the first level is 1, so a body starting with 3 breaks the
         // sequence at once.
         return sTelem(b, teloMaleHry([](TBajty &t) { t[4] = 3; }), 0);
       },
       "po sobě"},
      {"UnknownLevelKind",
       [](TBajty b) {
         return sTelem(b, teloMaleHry([](TBajty &t) { t[8] = 7; }), 0);
       },
       "poškozený"},
      {"PaddleOutsideTheField",
       [](TBajty b) {
         return sTelem(b, teloMaleHry([](TBajty &t) {
                         // Cuts the body back to the count and the one level, dropping the game's
                         // own steps, so the bytes added next are the first steps read.
                         t.resize(9 + Cihlobij::PocetBunek);
                         t.insert(t.end(), {0x90, 0x0c, 1}); // x = 800
                       }),
                       0);
       },
       "mimo pole"},
      {"StepRunOfZero",
       [](TBajty b) {
         return sTelem(b, teloMaleHry([](TBajty &t) {
                         t.resize(9 + Cihlobij::PocetBunek);
                         // A step run is a zigzag move and a count: 0x02 is a move of +1, and the
                         // 0x00 says it lasts for no step at all.
                         t.insert(t.end(), {0x02, 0x00});
                       }),
                       0);
       },
       "poškozené"},
      {"EndlessVarint",
       [](TBajty b) {
         return sTelem(b, teloMaleHry([](TBajty &t) {
                         t.resize(9 + Cihlobij::PocetBunek);
                         // Each 0xff has the continuation bit set, so the number is still
                         // unfinished where the body ends.
                         t.insert(t.end(), 8, 0xff);
                       }),
                       0);
       },
       "poškozené"},
      {"LargerThanAnyRecord",
       [](TBajty b) {
         // The added zeros break the checksum as well, yet the size must be the reason given: it
         // has to be judged before the whole file is summed.
         b.resize(FormatZaznamu::NejvetsiSoubor + 1);
         return b;
       },
       "MiB"},
  };
  return pripady;
}

class NepratelskyZaznam : public testing::TestWithParam<TNepratelsky> {};

// A body declared as 0 bytes is put right to the real length by sTelem's
// caller below, so the case's own change is what is judged.
TBajty pripravit(const TNepratelsky &pripad) {
  TBajty b = pripad.udelej(FormatZaznamu::Zapis(malaHra()));
  // The size test comes first because some cases are empty or shorter than a header, and the
  // length field could not be read from them. A declared length of 0 serves as the mark that it is
  // to be filled in.
  if (b.size() > DelkaTela + 4 && b[DelkaTela] == 0 && b[DelkaTela + 1] == 0 &&
      b[DelkaTela + 2] == 0 && b[DelkaTela + 3] == 0) {
    const std::size_t jmeno = b[35] | b[36] << 8;
    // Room for the unpacked body, far more than the small game's takes. uncompress2 replaces `n`
    // with the length it produced, and that is what gets declared.
    uLongf n = 16u << 20;
    TBajty telo(n);
    uLong zabaleno = static_cast<uLong>(b.size() - 4 - Hlavicka - jmeno);
    uncompress2(telo.data(), &n, b.data() + Hlavicka + jmeno, &zabaleno);
    u32(b, DelkaTela, static_cast<std::uint32_t>(n));
    // The length field lies under the checksum, so it has to be summed once more.
    sectiZnovu(b);
  }
  return b;
}

TEST_P(NepratelskyZaznam, IsRefusedWithOneLineSayingWhy) {
  const TNepratelsky &pripad = GetParam();
  // Both building and reading the file run in the child, under its limits, so a crash or runaway
  // reading fails this case alone. Only a string comes back: "read" if the record was accepted,
  // otherwise the reason.
  const TPotomek potomek = VOmezenemPotomku(
      [&pripad] {
        const TBajty b = pripravit(pripad);
        const FormatZaznamu::TPrecteno p =
            FormatZaznamu::Precti(b.data(), b.size());
        return p.zaznam ? std::string("read") : Duvod(p.chyba);
      },
      10, 300);
  // Checked before the output, which means something only if the child ran to its end.
  ASSERT_TRUE(potomek.dobehl) << potomek.proc;
  EXPECT_NE(potomek.vystup, "read");
  EXPECT_NE(potomek.vystup.find(pripad.duvod), std::string::npos)
      << potomek.vystup;
  EXPECT_EQ(potomek.vystup.find('\n'), std::string::npos);
}

// The prefix is empty and each test is named by its case, so a failure shows directly which file
// was not refused as expected.
INSTANTIATE_TEST_SUITE_P(, NepratelskyZaznam, testing::ValuesIn(nepratelske()),
                         [](const testing::TestParamInfo<TNepratelsky> &i) {
                           return i.param.nazev;
                         });

TEST(FormatZaznamu, KeepsEveryFieldThroughAWriteAndARead) {
  TZaznam zaznam = malaHra();
  // Letters of two bytes and one of four: a length counted in characters instead of bytes would
  // cut the name short.
  zaznam.setJmeno("Příliš žluťoučký kůň 🐎");
  // A level without a map is written as unreadable. It is added last, the only place where the
  // reader takes one.
  zaznam.PridejLevel(std::nullopt);
  // These results do not come from the steps, and the lives are negative. Precti must still accept
  // them, as comparing claims with the steps is left to OverZaznam.
  zaznam.setVysledek(TKonecHry::GameOver, 40, 2, -1);
  const TBajty b = FormatZaznamu::Zapis(zaznam);
  const FormatZaznamu::TPrecteno p = FormatZaznamu::Precti(b.data(), b.size());
  ASSERT_TRUE(p.zaznam) << Duvod(p.chyba);
  EXPECT_TRUE(*p.zaznam == zaznam);
  EXPECT_EQ(p.zaznam->hlavicka().jmeno, "Příliš žluťoučký kůň 🐎");
}

// Every speed on offer is kept exactly, the normal 15.625 ms included, and
// whether it picks up; a record of version 1 keeps its whole milliseconds.
TEST(FormatZaznamu, KeepsTheSpeedExactlyAndReadsTheMillisecondsOfVersion1) {
  for (const TRychlost rychlost : Rychlosti::Vsechny) {
    SCOPED_TRACE(rychlost.pocatek().count());
    THlavickaZaznamu h = malaHra().hlavicka();
    h.rychlost = rychlost;
    TZaznam sRychlosti(h);
    // A record with no level is refused, so an empty one is added; no steps are needed.
    sRychlosti.PridejLevel(TMapa{});
    const TBajty b = FormatZaznamu::Zapis(sRychlosti);
    EXPECT_EQ(b[Tempo], rychlost.zrychluje() ? 1 : 0);
    const FormatZaznamu::TPrecteno p =
        FormatZaznamu::Precti(b.data(), b.size());
    ASSERT_TRUE(p.zaznam) << Duvod(p.chyba);
    EXPECT_EQ(p.zaznam->hlavicka().rychlost, rychlost);
  }
  // 1 and 1000 are the ends of the range version 1 allows. 7 is refused as a raw value in the
  // current format, but here it means 7 ms and must pass.
  for (const std::uint32_t ms : {1u, 5u, 7u, 10u, 1000u}) {
    const TBajty b = verze1(ms, 0);
    const FormatZaznamu::TPrecteno p =
        FormatZaznamu::Precti(b.data(), b.size());
    ASSERT_TRUE(p.zaznam) << Duvod(p.chyba);
    EXPECT_EQ(p.zaznam->hlavicka().rychlost,
              TRychlost::Stala(std::chrono::milliseconds(ms)));
    // Writing the record again converts the unit: 1000 ms becomes 8000 eighths, just within the
    // limit of the current format.
    const TBajty znovu = FormatZaznamu::Zapis(*p.zaznam);
    const FormatZaznamu::TPrecteno q =
        FormatZaznamu::Precti(znovu.data(), znovu.size());
    ASSERT_TRUE(q.zaznam) << "written again as version 2: " << Duvod(q.chyba);
    EXPECT_EQ(q.zaznam->hlavicka().rychlost, p.zaznam->hlavicka().rychlost);
  }
}

// A record that is well formed but claims what its steps do not give.
TEST(OvereniZaznamu, AClaimTheStepsDoNotGiveIsNamed) {
  // Each change replaces one claim and hands the others back as they were, so the reason found can
  // only concern that one.
  struct TPripad {
    const char *nazev;
    std::function<void(TZaznam &)> zmena;
    const char *duvod;
  };
  const std::vector<TPripad> pripady = {
      {"score",
       [](TZaznam &z) {
         z.setVysledek(z.hlavicka().konec, z.hlavicka().skore + 20,
                       z.hlavicka().level, z.hlavicka().zivoty);
       },
       "skóre"},
      {"ending",
       [](TZaznam &z) {
         z.setVysledek(TKonecHry::Vyhra, z.hlavicka().skore, z.hlavicka().level,
                       z.hlavicka().zivoty);
       },
       "skončí jinak"},
      {"lives",
       [](TZaznam &z) {
         z.setVysledek(z.hlavicka().konec, z.hlavicka().skore,
                       z.hlavicka().level, z.hlavicka().zivoty - 1);
       },
       "životů"},
  };
  // Without this the cases below would prove nothing: the unchanged record has to agree with its
  // replay first.
  ASSERT_TRUE(OverZaznam(malaHra()).souhlasi)
      << Duvod(OverZaznam(malaHra()).duvod);
  for (const TPripad &pripad : pripady) {
    TZaznam zaznam = malaHra();
    pripad.zmena(zaznam);
    const TOvereniZaznamu o = OverZaznam(zaznam);
    EXPECT_FALSE(o.souhlasi) << pripad.nazev;
    EXPECT_NE(Duvod(o.duvod).find(pripad.duvod), std::string::npos)
        << pripad.nazev << ": " << Duvod(o.duvod);
  }
}

// A body of `levelu` levels (one brick each) and steps after them to exactly
// the largest body a reader takes, packed quickly.
TBajty nejvetsiTelo(std::uint32_t levelu) {
  TBajty telo;
  telo.reserve(FormatZaznamu::NejvetsiTelo);
  const auto u32Na = [&telo](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      telo.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  u32Na(levelu);
  for (std::uint32_t i = 0; i < levelu; ++i) {
    // Numbers run from 1 without a gap, matching the first level in malaHra's header, which is
    // reused below.
    u32Na(1 + i);
    // Kind 0, then one brick in the first cell and the remaining cells empty, so each level takes
    // 5 + PocetBunek bytes.
    telo.push_back(0);
    telo.push_back(1);
    telo.resize(telo.size() + Cihlobij::PocetBunek - 1, 0);
  }
  // The paddle in at 360, then a pixel right and back, two bytes a step.
  std::uint32_t kroku = 1;
  // Zigzag turns 360 into 720, which needs two varint bytes; with its count of 1 the first step
  // takes three.
  Varint::Zapis(telo, Varint::Zigzag(360));
  Varint::Zapis(telo, 1);
  for (; telo.size() < FormatZaznamu::NejvetsiTelo; ++kroku) {
    // `kroku` starts at 1, so the moves go +1, -1, +1 and the paddle swings between 361 and 360.
    // Zigzag makes them 2 and 1, one byte each, and since neighbouring moves differ, every step
    // needs a run of its own.
    Varint::Zapis(telo, Varint::Zigzag(kroku % 2 ? 1 : -1));
    Varint::Zapis(telo, 1);
  }
  // The loop grows by two bytes at a time, so it would overshoot by one if the levels and the
  // first step left an odd number of bytes.
  EXPECT_EQ(telo.size(), FormatZaznamu::NejvetsiTelo);

  TBajty b = FormatZaznamu::Zapis(malaHra());
  uLongf n = compressBound(static_cast<uLong>(telo.size()));
  TBajty balik(n);
  compress2(balik.data(), &n, telo.data(), static_cast<uLong>(telo.size()),
            Z_BEST_SPEED);
  balik.resize(n);
  b.resize(Hlavicka + 5); // "Honza"
  b.insert(b.end(), balik.begin(), balik.end());
  b.resize(b.size() + 4);
  // The header must give the number of steps really in the body, not that of malaHra, whose header
  // this is.
  u32(b, Kroku, kroku);
  u32(b, DelkaTela, static_cast<std::uint32_t>(telo.size()));
  u32(b, DelkaBaliku, static_cast<std::uint32_t>(balik.size()));
  sectiZnovu(b);
  return b;
}

// Reading and verifying the largest records take the body's memory once:
// the file is already in memory (here, before the child starts), the levels
// and steps are unpacked straight to where the record keeps them, and the
// replay decodes the steps where they lie.
TEST(FormatZaznamu, ReadingAndVerifyingTheLargestRecordsTakeTheBodyOnce) {
  constexpr long BodyMB = FormatZaznamu::NejvetsiTelo >> 20;
  // One level makes the body almost all steps, while 99,999 fills it with as many levels as the
  // numbering allows; the two are stored apart, so both are measured.
  for (const std::uint32_t levelu : {1u, 99'999u}) {
    SCOPED_TRACE(std::to_string(levelu) + " levels");
    const TBajty b = nejvetsiTelo(levelu);
    const TPotomek potomek = VOmezenemPotomku(
        [&b] {
          const FormatZaznamu::TPrecteno p =
              FormatZaznamu::Precti(b.data(), b.size());
          if (!p.zaznam)
            return Duvod(p.chyba);
          // The outcome is ignored: the header still claims malaHra's result, which these steps
          // need not give. Only the memory and time of the replay matter here.
          OverZaznam(*p.zaznam);
          return std::string("read and replayed");
        },
        20, BodyMB + 8);
    ASSERT_TRUE(potomek.dobehl) << potomek.proc;
    EXPECT_EQ(potomek.vystup, "read and replayed");
  }
}

// The body the program lets a record grow to packs, however badly, into a
// file a reader takes, with the longest name written.
TEST(FormatZaznamu, TheLargestBodyWrittenFitsTheLargestFileRead) {
  // The worst case adds up the header, the longest name, packed data that does not shrink at all,
  // and four bytes of checksum.
  EXPECT_LE(
      Hlavicka + FormatZaznamu::NejdelsiJmeno +
          compressBound(static_cast<uLong>(FormatZaznamu::NejvetsiTeloZapisu)) +
          4,
      FormatZaznamu::NejvetsiSoubor);
  // What the program writes must also stay within the unpacked size the reader takes.
  EXPECT_LE(FormatZaznamu::NejvetsiTeloZapisu, FormatZaznamu::NejvetsiTelo);
}

// At its bounds a record takes no further step, and what it holds then is
// read back whole.
TEST(FormatZaznamu, ARecordAtItsBoundsTakesNoFurtherStepAndReadsBack) {
  struct TPripad {
    const char *nazev;
    TMezeZaznamu meze; // a little beyond the small game's
    int levelu;        // loaded with the next step
    int kroku;         // the steps it then takes
  };
  const TZaznam mala = malaHra();
  const std::size_t telo = mala.delkaTela();
  // Bytes one level adds to the body: four of number, one of kind and one for each cell.
  const std::size_t level = 5 + Cihlobij::PocetBunek;
  const std::vector<TPripad> pripady = {
      {"steps",
       {mala.pocetKroku() + 40, FormatZaznamu::NejvetsiTeloZapisu},
       0,
       40},
      // Each new run takes two bytes; the open one is counted as written.
      {"body", {FormatZaznamu::NejvicKroku, telo + 10 + 30}, 0, 16},
      {"levels of a step",
       {FormatZaznamu::NejvicKroku, telo + 10 + 3 * level + 30},
       3,
       16},
  };
  for (const TPripad &pripad : pripady) {
    SCOPED_TRACE(pripad.nazev);
    TZaznam zaznam = mala;
    // The limits are set on a copy of the finished game, so they apply only to the steps added
    // below.
    zaznam.setMeze(pripad.meze);
    int krok = 0;
    // The positions go 100, 102, 100, 104, 100, 101 and so on: no two neighbours are equal, so
    // each step opens a new run and the body grows as fast as it can. With `levelu` at 3, room for
    // three levels is asked for but none is added, so the larger limit must stop at the same 16
    // steps.
    for (; zaznam.VejdeSeKrok(pripad.levelu); ++krok)
      zaznam.PridejKrok(100 + krok % 2 * (1 + krok % 5));
    EXPECT_EQ(krok, pripad.kroku);
    EXPECT_LE(zaznam.pocetKroku(), pripad.meze.kroku);
    EXPECT_LE(zaznam.delkaTela(), pripad.meze.telo);
    const TBajty b = FormatZaznamu::Zapis(zaznam);
    // The length written must equal what delkaTela() foretold, as the limit is kept by that
    // figure. Three bytes are enough for bodies under 16 MiB.
    EXPECT_EQ(b[DelkaTela] | b[DelkaTela + 1] << 8 | b[DelkaTela + 2] << 16,
              static_cast<int>(zaznam.delkaTela()));
    const FormatZaznamu::TPrecteno p =
        FormatZaznamu::Precti(b.data(), b.size());
    ASSERT_TRUE(p.zaznam) << Duvod(p.chyba);
    EXPECT_TRUE(*p.zaznam == zaznam);
  }
}

} // namespace
