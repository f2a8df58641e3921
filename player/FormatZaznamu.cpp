// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/FormatZaznamu.h"

#include "rules/Cihlobij.h"

// zlib's pointers to input data as const.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

using namespace Cihlobij;

namespace {

// Eight bytes that a text-mode copy or a truncated download would change.
constexpr std::array<std::uint8_t, 8> Znacka{'C',  'H',  'B',  'Z',
                                             '\r', '\n', 0x1a, '\n'};
// The sum of the fixed fields as Zapis writes them: the 8-byte mark, 51 bytes from the version to
// the packed length, and the tempo byte. A field added to the header must be added here too, as
// Precti relies on this length before it reads any of them.
constexpr std::size_t DelkaHlavicky = 60;
constexpr std::size_t DelkaSouctu = 4;
constexpr std::uint8_t LevelMapa = 0;
constexpr std::uint8_t LevelNecitelny = 1;
// Since version 2 the interval is kept in eighths of a millisecond, which
// hold every speed the game offers exactly, 15.625 ms included, and every
// whole millisecond version 1 could hold.
constexpr TRychlost::Interval JednotkaIntervalu{125};
// In units of JednotkaIntervalu: 8 × 125 µs is 1 ms, and 8000 × 125 µs is 1 s.
constexpr std::uint32_t NejkratsiInterval = 8;   // 1 ms
constexpr std::uint32_t NejdelsiInterval = 8000; // 1 s
constexpr std::uint8_t TempoStale = 0;
constexpr std::uint8_t TempoZrychluje = 1;

// Rounds to the nearest unit by adding half of one before the division: 15625 µs gives 15687 / 125
// = 125 units. The clamp keeps the result within what Precti accepts, and so within the 16 bits
// the header has for it.
std::uint32_t jednotekIntervalu(TRychlost rychlost) {
  const auto jednotek =
      (rychlost.pocatek() + JednotkaIntervalu / 2) / JednotkaIntervalu;
  return static_cast<std::uint32_t>(
      std::clamp<long long>(jednotek, NejkratsiInterval, NejdelsiInterval));
}

// Writes numbers low byte first whatever the machine's own order. Each wider write is made of
// narrower ones, and u8 drops all but the lowest eight bits, so callers may pass a value with
// higher bits set.
class TZapis {
public:
  void u8(std::uint32_t v) { data_.push_back(static_cast<std::uint8_t>(v)); }
  void u16(std::uint32_t v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(v);
    u16(v >> 16);
  }
  void i64(std::int64_t v) {
    u32(static_cast<std::uint32_t>(v));
    // The shift is made on the unsigned value, so the bits of a negative number go over unchanged.
    u32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) >> 32));
  }
  void bajty(const void *p, std::size_t n) {
    const auto *b = static_cast<const std::uint8_t *>(p);
    data_.insert(data_.end(), b, b + n);
  }
  std::vector<std::uint8_t> &data() { return data_; }

private:
  std::vector<std::uint8_t> data_;
};

// Reads what TZapis writes, with no check of the end: the caller must know beforehand that enough
// bytes are left. Precti does so by comparing the file's size with the fixed header first.
class TCteni {
public:
  TCteni(const std::uint8_t *data, std::size_t n)
      : p_(data), konec_(data + n) {}
  std::size_t zbyva() const { return static_cast<std::size_t>(konec_ - p_); }
  const std::uint8_t *kde() const { return p_; }
  void preskoc(std::size_t n) { p_ += n; }
  std::uint32_t u8() { return *p_++; }
  std::uint32_t u16() {
    // The low byte is read in a statement of its own because the operands of | may be evaluated in
    // either order; in one expression the bytes could come out swapped. The wider reads keep to
    // the same pattern.
    const std::uint32_t v = u8();
    return v | u8() << 8;
  }
  std::uint32_t u32() {
    const std::uint32_t v = u16();
    return v | u16() << 16;
  }
  std::int64_t i64() {
    const std::uint64_t v = u32();
    return static_cast<std::int64_t>(v | std::uint64_t{u32()} << 32);
  }

private:
  const std::uint8_t *p_;
  const std::uint8_t *konec_;
};

// Lays out the body that ctiTelo reads back: the number of levels, then for each its number, its
// kind and, if it has one, its grid of codes, and last the steps. The steps carry no length here,
// since they take up the rest of the body.
std::vector<std::uint8_t> telo(const TZaznam &zaznam) {
  TZapis z;
  z.data().reserve(zaznam.delkaTela());
  z.u32(static_cast<std::uint32_t>(zaznam.levely().size()));
  // Levels do not store their own numbers; they count up from the first one, which is the order
  // ctiTelo insists on.
  std::uint32_t cislo =
      static_cast<std::uint32_t>(zaznam.hlavicka().prvniLevel);
  for (const TLevelZaznamu &level : zaznam.levely()) {
    z.u32(cislo++);
    z.u8(level.kody ? LevelMapa : LevelNecitelny);
    if (level.kody)
      z.bajty(level.kody->data(), level.kody->size());
  }
  zaznam.PripojKroky(z.data());
  // data() returns a reference to a member, so without the move the whole body would be copied.
  return std::move(z.data());
}

std::uint32_t u32(const std::uint8_t *b) {
  // The top byte is widened to unsigned before the shift; as an int, a byte of 128 or more would
  // be shifted into the sign bit.
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

template <typename... TCisla>
TDuvodZaznamu duvod(TKodDuvodu kod, TCisla... cisla) {
  // Numbers not given stay zero. The casts are needed because braces refuse a narrowing
  // conversion, such as from an unsigned 64-bit size.
  return {kod, {static_cast<std::int64_t>(cisla)...}};
}

// Unpacks the body a piece at a time, each piece straight into where it is
// kept, and never past the length the header declares: a small file that
// would unpack to far more (a zip bomb) stops there.
class TRozbaleni {
public:
  TRozbaleni(const std::uint8_t *data, std::size_t n, std::size_t delka)
      : delka_(delka) {
    // The packed bytes are not copied, so they must outlive this object. The rest of z_ is zeroed,
    // which makes zlib use its own allocator.
    z_.next_in = data;
    z_.avail_in = static_cast<uInt>(n);
    // Kept rather than checked here: unless it is Z_OK, the loop in Rozbal does not run, and
    // Dorozbal turns the failure into a reason.
    vysledek_ = inflateInit(&z_);
  }
  ~TRozbaleni() { inflateEnd(&z_); }
  TRozbaleni(const TRozbaleni &) = delete;
  TRozbaleni &operator=(const TRozbaleni &) = delete;

  // The next `n` bytes of the body; false when the packed data end or are
  // damaged before them.
  bool Rozbal(std::uint8_t *kam, std::size_t n) {
    z_.next_out = kam;
    z_.avail_out = static_cast<uInt>(n);
    // One call to inflate may fill only part of the output, hence the loop. When the input runs
    // out, inflate can make no progress and returns Z_BUF_ERROR, which ends it.
    while (vysledek_ == Z_OK && z_.avail_out > 0)
      vysledek_ = inflate(&z_, Z_NO_FLUSH);
    // Judged by the bytes delivered and not by vysledek_, since the last piece may arrive together
    // with Z_STREAM_END. A request for zero bytes succeeds.
    return z_.avail_out == 0;
  }

  // Unpacks what is left of the declared length and says why the packed
  // data do not hold exactly that many bytes; nothing when they do.
  std::optional<TDuvodZaznamu> Dorozbal() {
    std::array<std::uint8_t, 1 << 14> kus;
    // What the caller left unread is unpacked into a scratch buffer and dropped, only to learn
    // whether the stream holds the declared length.
    while (vysledek_ == Z_OK && z_.total_out < delka_)
      Rozbal(kus.data(),
             std::min<std::size_t>(kus.size(), delka_ - z_.total_out));
    // Asks for one byte beyond the declared length. If it comes, the body is too long. If the
    // length is right, no byte comes, but the call lets zlib read the end of the stream and its
    // check value, which turns Z_OK into Z_STREAM_END.
    if (vysledek_ == Z_OK && Rozbal(kus.data(), 1))
      return duvod(TKodDuvodu::RozbaleniNaVic, delka_);
    if (vysledek_ == Z_BUF_ERROR && z_.avail_in == 0)
      return duvod(TKodDuvodu::RozbaleniUseknute);
    // Past the case of input that ran out, anything but a proper end means damage, a wrong check
    // value at the end included.
    if (vysledek_ != Z_STREAM_END)
      return duvod(TKodDuvodu::RozbaleniPoskozene);
    if (z_.total_out < delka_)
      return duvod(TKodDuvodu::RozbaleniNaMene, z_.total_out, delka_);
    if (z_.avail_in > 0)
      return duvod(TKodDuvodu::ZaRozbalenimBajty, z_.avail_in);
    return std::nullopt;
  }

private:
  z_stream z_{};
  std::size_t delka_;
  int vysledek_;
};

FormatZaznamu::TPrecteno chyba(TDuvodZaznamu duvod) { return {{}, duvod}; }

template <typename... TCisla>
FormatZaznamu::TPrecteno chyba(TKodDuvodu kod, TCisla... cisla) {
  return chyba(duvod(kod, cisla...));
}

// Every level but the last holds a grid, so the body bounds how many there
// can be before anything is kept for them. The levels and the steps are
// unpacked straight into the record, which so holds no more than the body.
FormatZaznamu::TPrecteno ctiTelo(TRozbaleni &rozbaleni, THlavickaZaznamu h,
                                 std::uint32_t kroku, std::size_t delkaTela) {
  // Four bytes of the level's number and one of its kind.
  constexpr std::size_t HlavickaLevelu = 5;
  constexpr std::size_t LevelSMapou = HlavickaLevelu + PocetBunek;
  // A general reason that the player does not get to see: after a failed Rozbal, Precti asks
  // Dorozbal, which names the exact cause in its place.
  const auto nerozbaleno = [] { return chyba(TKodDuvodu::NejdeRozbalit); };
  std::array<std::uint8_t, 4> pocet{};
  if (delkaTela < pocet.size())
    return chyba(TKodDuvodu::DataZkracena);
  if (!rozbaleni.Rozbal(pocet.data(), pocet.size()))
    return nerozbaleno();
  std::size_t zbyva = delkaTela - pocet.size();
  const std::uint32_t pocetLevelu = u32(pocet.data());
  if (pocetLevelu == 0)
    return chyba(TKodDuvodu::ZadnyLevel);
  // Counted in 64 bits, so a huge count cannot wrap round. For 3 levels the body needs two with
  // grids and at least the 5-byte header of the last. This must precede the reserve below, which
  // trusts the count.
  if ((pocetLevelu - 1ull) * LevelSMapou + HlavickaLevelu > zbyva)
    return chyba(TKodDuvodu::KonecUprostredLevelu);
  std::vector<TLevelZaznamu> levely;
  levely.reserve(pocetLevelu);
  for (std::uint32_t i = 0; i < pocetLevelu; ++i) {
    std::array<std::uint8_t, HlavickaLevelu> hlavicka{};
    if (zbyva < hlavicka.size())
      return chyba(TKodDuvodu::KonecUprostredLevelu);
    if (!rozbaleni.Rozbal(hlavicka.data(), hlavicka.size()))
      return nerozbaleno();
    zbyva -= hlavicka.size();
    const long long cislo = u32(hlavicka.data());
    // Compared as long long, because the number read may exceed an int and the sum could overflow
    // one.
    if (cislo != static_cast<long long>(h.prvniLevel) + i ||
        cislo > NejvyssiCisloLevelu)
      return chyba(TKodDuvodu::LevelyNejdouPoSobe, cislo);
    const std::uint8_t druh = hlavicka[4];
    if (druh == LevelNecitelny) {
      // Only the last level may be unreadable. Its entry is left without codes, which is how telo
      // knows to write this kind again.
      if (i + 1 != pocetLevelu)
        return chyba(TKodDuvodu::PoNecitelnemLevelu);
      levely.emplace_back();
      continue;
    }
    if (druh != LevelMapa || zbyva < PocetBunek)
      return chyba(TKodDuvodu::LevelPoskozeny, cislo);
    TLevelZaznamu &level = levely.emplace_back();
    TLevelZaznamu::TKody &kody = level.kody.emplace();
    if (!rozbaleni.Rozbal(kody.data(), kody.size()))
      return nerozbaleno();
    zbyva -= kody.size();
    for (const std::uint8_t kod : kody)
      if (kod > KodMax)
        return chyba(TKodDuvodu::KodCihly, cislo, kod);
  }

  // All that remains of the body is steps; with nothing left, the vector is empty and the read
  // below succeeds at once.
  std::vector<std::uint8_t> kroky(zbyva);
  if (!rozbaleni.Rozbal(kroky.data(), kroky.size()))
    return nerozbaleno();
  TCteniKroku cteni(kroky);
  // With x from 1 to this, the paddle leaves at least one unit free at either wall: x +
  // sirkaPlosiny is at most SirkaPole - 1.
  const int nejvic = SirkaPole - h.sirkaPlosiny - 1;
  std::uint32_t precteno = 0;
  int posledni = 0;
  // The count is checked before the position, so a step beyond the claimed number is reported as
  // such wherever it lies, and the loop ends there. Steps are numbered from 1 in the reason, hence
  // precteno + 1. The last position read is kept for the record, and is 0 if there are no steps.
  for (std::optional<int> x; (x = cteni.Dalsi()); ++precteno, posledni = *x)
    if (precteno == kroku || *x < 1 || *x > nejvic)
      return precteno == kroku
                 ? chyba(TKodDuvodu::KrokuVic)
                 : chyba(TKodDuvodu::PlosinaMimoPole, precteno + 1, *x);
  // Dalsi giving nothing does not tell the end of the steps from data it could not decode, so this
  // is asked before the counts are compared.
  if (cteni.Vadne())
    return chyba(TKodDuvodu::KrokyPoskozene);
  if (precteno != kroku)
    return chyba(TKodDuvodu::KrokuJinak, precteno, kroku);
  return {TZaznam(std::move(h), std::move(levely), std::move(kroky), kroku,
                  posledni),
          {}};
}

} // namespace

// Packs the body first, because the header in front of it carries both its lengths. The fields
// must go out in the order Precti reads them.
std::vector<std::uint8_t> FormatZaznamu::Zapis(const TZaznam &zaznam) {
  const std::vector<std::uint8_t> t = telo(zaznam);
  // compressBound is the largest size the packed data can take, so the buffer suffices. compress2
  // then replaces it with the size really used, and the buffer is cut to that.
  uLongf zabaleno = compressBound(static_cast<uLong>(t.size()));
  std::vector<std::uint8_t> balik(zabaleno);
  compress2(balik.data(), &zabaleno, t.data(), static_cast<uLong>(t.size()),
            Z_BEST_COMPRESSION);
  balik.resize(zabaleno);

  const THlavickaZaznamu &h = zaznam.hlavicka();
  const std::size_t delkaJmena = std::min(h.jmeno.size(), NejdelsiJmeno);
  TZapis z;
  z.bajty(Znacka.data(), Znacka.size());
  z.u16(Verze);
  z.u16(VerzePravidel);
  z.i64(h.datum);
  z.u16(jednotekIntervalu(h.rychlost));
  z.u16(static_cast<std::uint32_t>(h.sirkaMicku));
  z.u16(static_cast<std::uint32_t>(h.vyskaMicku));
  z.u16(static_cast<std::uint32_t>(h.sirkaPlosiny));
  z.u16(static_cast<std::uint32_t>(h.vyskaPlosiny));
  z.u32(static_cast<std::uint32_t>(h.prvniLevel));
  z.u8(static_cast<std::uint32_t>(h.konec));
  z.u16(static_cast<std::uint32_t>(delkaJmena));
  z.u32(static_cast<std::uint32_t>(h.skore));
  z.u32(static_cast<std::uint32_t>(h.level));
  // Lives may be -1, which is stored as 65535; Precti gets -1 back through int16_t.
  z.u16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(h.zivoty)));
  z.u32(zaznam.pocetKroku());
  z.u32(static_cast<std::uint32_t>(t.size()));
  z.u32(static_cast<std::uint32_t>(balik.size()));
  z.u8(h.rychlost.zrychluje() ? TempoZrychluje : TempoStale);
  z.bajty(h.jmeno.data(), delkaJmena);
  z.bajty(balik.data(), balik.size());
  // Has to come last, as it covers every byte written before it.
  z.u32(static_cast<std::uint32_t>(
      crc32(0, z.data().data(), static_cast<uInt>(z.data().size()))));
  return std::move(z.data());
}

FormatZaznamu::TPrecteno FormatZaznamu::Precti(const std::uint8_t *data,
                                               std::size_t velikost) {
  // Checks go from the cheapest and most telling to the most detailed, and the first that fails
  // gives the reason. Version and rules come before the checksum, so a file of another version is
  // refused for that and not as damaged.
  if (velikost > NejvetsiSoubor)
    return chyba(TKodDuvodu::PrilisVelky, NejvetsiSoubor >> 20);
  if (velikost < Znacka.size() ||
      std::memcmp(data, Znacka.data(), Znacka.size()) != 0)
    return chyba(TKodDuvodu::NeniZaznam);
  // At least 64 bytes. From here on the fixed fields can be read without further checks, and the
  // subtraction of the checksum's length cannot wrap.
  if (velikost < DelkaHlavicky + DelkaSouctu)
    return chyba(TKodDuvodu::KonciVHlavicce);
  // The reader ends before the checksum, so zbyva later counts just the name and the packed body.
  TCteni c(data, velikost - DelkaSouctu);
  c.preskoc(Znacka.size());
  const std::uint32_t verze = c.u16();
  if (verze < NejstarsiVerze || verze > Verze)
    return chyba(TKodDuvodu::Verze, verze, NejstarsiVerze, Verze);
  const std::uint32_t pravidla = c.u16();
  if (pravidla != VerzePravidel)
    return chyba(TKodDuvodu::Pravidla, pravidla, VerzePravidel);
  const std::uint8_t *soucet = data + velikost - DelkaSouctu;
  const std::uint32_t ulozeny = soucet[0] | soucet[1] << 8 | soucet[2] << 16 |
                                static_cast<std::uint32_t>(soucet[3]) << 24;
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  if (crc32(0, data, static_cast<uInt>(velikost - DelkaSouctu)) != ulozeny)
    return chyba(TKodDuvodu::KontrolniSoucet);
#else
  (void)ulozeny;
#endif

  THlavickaZaznamu h;
  h.datum = c.i64();
  const std::uint32_t interval = c.u16();
  h.sirkaMicku = static_cast<int>(c.u16());
  h.vyskaMicku = static_cast<int>(c.u16());
  h.sirkaPlosiny = static_cast<int>(c.u16());
  h.vyskaPlosiny = static_cast<int>(c.u16());
  // A stored value above the range of int turns negative here and is refused by the lower bounds
  // below; 0xFFFFFFFF, for one, becomes -1.
  h.prvniLevel = static_cast<int>(c.u32());
  const std::uint32_t konec = c.u8();
  const std::size_t delkaJmena = c.u16();
  h.skore = static_cast<int>(c.u32());
  h.level = static_cast<int>(c.u32());
  h.zivoty = static_cast<std::int16_t>(c.u16());
  const std::uint32_t kroku = c.u32();
  const std::size_t delkaTela = c.u32();
  const std::size_t delkaBaliku = c.u32();
  const std::uint32_t tempo = c.u8();

  if (verze == 1) {
    // Whole milliseconds; the byte after is reserved.
    if (interval < 1 || interval > 1000)
      return chyba(TKodDuvodu::Interval, interval);
    if (tempo != 0)
      return chyba(TKodDuvodu::VyhrazenyBajt, tempo);
    h.rychlost = TRychlost::Stala(std::chrono::milliseconds(interval));
  } else {
    if (interval < NejkratsiInterval || interval > NejdelsiInterval)
      return chyba(TKodDuvodu::Interval, interval);
    if (tempo != TempoStale && tempo != TempoZrychluje)
      return chyba(TKodDuvodu::PrubehRychlosti, tempo);
    // The reverse of jednotekIntervalu: 125 units give 15625 µs again.
    const TRychlost::Interval pocatek = interval * JednotkaIntervalu;
    h.rychlost = tempo == TempoZrychluje ? TRychlost::Zrychlujici(pocatek)
                                         : TRychlost::Stala(pocatek);
  }
  // The sizes must be checked before the body is read, since ctiTelo derives the paddle's range
  // from them.
  if (h.sirkaMicku < 1 || h.sirkaMicku > NejsirsiKulicka || h.vyskaMicku < 1 ||
      h.vyskaMicku > NejvyssiKulicka)
    return chyba(TKodDuvodu::VelikostMicku, h.sirkaMicku, h.vyskaMicku);
  if (h.sirkaPlosiny < NejuzsiPlosina || h.sirkaPlosiny > NejsirsiPlosina ||
      h.vyskaPlosiny < 1 || h.vyskaPlosiny > NejvyssiPlosina)
    return chyba(TKodDuvodu::VelikostPlosiny, h.sirkaPlosiny, h.vyskaPlosiny);
  if (h.prvniLevel < 1 || h.prvniLevel > NejvyssiCisloLevelu)
    return chyba(TKodDuvodu::PrvniLevel, h.prvniLevel);
  if (h.level < 1 || h.level > NejvyssiCisloLevelu)
    return chyba(TKodDuvodu::DosazenyLevel, h.level);
  // Compared as a plain number before the cast, so h.konec only ever gets a value up to Opustena.
  if (konec > static_cast<std::uint32_t>(TKonecHry::Opustena))
    return chyba(TKodDuvodu::KonecHry, konec);
  h.konec = static_cast<TKonecHry>(konec);
  if (h.skore < 0)
    return chyba(TKodDuvodu::Skore, h.skore);
  if (h.zivoty < -1 || h.zivoty > ZivotyNaZacatku)
    return chyba(TKodDuvodu::Zivoty, h.zivoty);
  // The declared steps and body length are bounded before unpacking starts, as the body's length
  // decides how much memory ctiTelo may take.
  if (kroku > NejvicKroku)
    return chyba(TKodDuvodu::MocKroku, kroku, NejvicKroku);
  if (delkaTela > NejvetsiTelo)
    return chyba(TKodDuvodu::MocDat, delkaTela, NejvetsiTelo);
  if (delkaJmena > NejdelsiJmeno)
    return chyba(TKodDuvodu::DelkaJmena, delkaJmena);
  // The name and the packed body must fill the space up to the checksum exactly. That also keeps
  // the reads below, and zlib's input, inside the file.
  if (c.zbyva() != delkaJmena + delkaBaliku)
    return chyba(TKodDuvodu::DelkaSouboru);
  h.jmeno.assign(reinterpret_cast<const char *>(c.kde()), delkaJmena);
  c.preskoc(delkaJmena);

  TRozbaleni rozbaleni(c.kde(), delkaBaliku, delkaTela);
  TPrecteno precteno = ctiTelo(rozbaleni, std::move(h), kroku, delkaTela);
  // Packed data that do not hold exactly the declared body are refused as
  // such, whatever else is wrong in what could be unpacked of them.
  if (const std::optional<TDuvodZaznamu> proc = rozbaleni.Dorozbal())
    return chyba(*proc);
  return precteno;
}
