// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cihlobij.h"
#include "rules/KonecHry.h"
#include "rules/Mapa.h"
#include "rules/Rychlost.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a record says of its game besides the steps. The sizes are the
// pictures' the game was played with; the outcome is what the game claims,
// which replaying the record must give.
struct THlavickaZaznamu {
  std::int64_t datum = 0; // seconds since 1970 UTC, when the game began
  TRychlost rychlost = Rychlosti::Vychozi; // the speed it was played at
  int sirkaMicku = 0;
  int vyskaMicku = 0;
  int sirkaPlosiny = 0;
  int vyskaPlosiny = 0;
  int prvniLevel = 1;
  std::string jmeno; // UTF-8; empty until the player enters one
  TKonecHry konec = TKonecHry::Rozehrana;
  int skore = 0;
  int level = 0;
  int zivoty = 0;

  bool operator==(const THlavickaZaznamu &) const = default;
};

// A level as the game loaded it: its codes, or none when it could not be
// played from (which ended the game). Its number follows from its place in
// the record. The codes are held as bytes, as the record's body holds them,
// so that a record takes no more memory than its body.
struct TLevelZaznamu {
  using TKody = std::array<std::uint8_t, Cihlobij::PocetBunek>;

  std::optional<TKody> kody;

  static TLevelZaznamu ZMapy(const std::optional<TMapa> &mapa);
  std::optional<TMapa> mapa() const;
  bool operator==(const TLevelZaznamu &) const = default;
};

class TCteniKroku;

// How far a record may grow: what a reader takes, and a body small enough
// that its file stays within what a reader takes however little it packs.
struct TMezeZaznamu {
  std::uint32_t kroku;
  std::size_t telo;
};

// The bounds of the record file (docs/zaznam.md), here so that the record
// keeps to them as it grows; the reader and writer of the file use the same.
namespace MezeZaznamu {
// A file of more than 8 MiB, a body unpacking to more than 32 MiB, or more
// than 100 million steps (over five days of play) is refused.
inline constexpr std::size_t Soubor = 8u << 20;
inline constexpr std::size_t Telo = 32u << 20;
inline constexpr std::uint32_t Kroku = 100'000'000;
// The body this program lets a record grow to: packed, however little it
// packs, it stays with the header and the longest name inside Soubor (zlib's
// compressBound adds some 0.03 %, a test checks the margin).
inline constexpr std::size_t TeloZapisu = Soubor - (8u << 10);
inline constexpr TMezeZaznamu Zapisu{Kroku, TeloZapisu};
} // namespace MezeZaznamu

// One game as it can be played again: its header, every level as it was
// loaded, and the paddle's left edge at every step. The steps are kept coded
// as they come, a run of equal changes at a time, so a long game stays small.
class TZaznam {
public:
  explicit TZaznam(THlavickaZaznamu hlavicka = {});
  // As a reader found it; the steps already coded (Kroky), the last of
  // them with the paddle's edge `posledniKraj`, from which more may follow.
  TZaznam(THlavickaZaznamu hlavicka, std::vector<TLevelZaznamu> levely,
          std::vector<std::uint8_t> kroky, std::uint32_t pocetKroku,
          int posledniKraj);

  // The level after the last one, the header's first level at first.
  void PridejLevel(const std::optional<TMapa> &mapa);
  void PridejKrok(int levyOkrajPlosiny);
  // Whether one more step, loading up to `levelu` levels on the way, keeps
  // the record within its bounds. A record that has reached them takes no
  // more: its game ends there, or it could not be read back.
  bool VejdeSeKrok(int levelu) const;
  // The format's bounds unless set; smaller ones let a test reach them.
  void setMeze(TMezeZaznamu meze) { meze_ = meze; }

  const THlavickaZaznamu &hlavicka() const { return hlavicka_; }
  void setJmeno(std::string jmeno) { hlavicka_.jmeno = std::move(jmeno); }
  void setVysledek(TKonecHry konec, int skore, int level, int zivoty);

  const std::vector<TLevelZaznamu> &levely() const { return levely_; }
  // The level of that number; nullptr when the record has none.
  const TLevelZaznamu *level(int cislo) const;
  std::uint32_t pocetKroku() const { return pocetKroku_; }
  // The body's length as written: the count of levels, the levels, the
  // coded steps.
  std::size_t delkaTela() const;
  // The steps coded: pairs of varints, the zigzagged change of the left edge
  // and how many steps in a row it applies to.
  std::vector<std::uint8_t> Kroky() const;
  // The same, appended to `kam`.
  void PripojKroky(std::vector<std::uint8_t> &kam) const;
  // The steps read back one at a time, straight from the record, which must
  // not change meanwhile.
  TCteniKroku CteniKroku() const;

  bool operator==(const TZaznam &jiny) const;

private:
  THlavickaZaznamu hlavicka_;
  std::vector<TLevelZaznamu> levely_;
  std::size_t delkaLevelu_ = 0;     // bytes in the body
  std::vector<std::uint8_t> kroky_; // finished runs
  std::uint32_t pocetKroku_ = 0;
  int posledni_ = 0;      // left edge at the last step
  int zmena_ = 0;         // the open run's change
  std::uint32_t beh_ = 0; // the open run's length
  TMezeZaznamu meze_;
};

// Reads the coded steps back, one left edge at a time: those coded in
// `kroky`, then `beh` more each changing the edge by `zmena` (a run not coded
// yet).
class TCteniKroku {
public:
  explicit TCteniKroku(const std::vector<std::uint8_t> &kroky, int zmena = 0,
                       std::uint32_t beh = 0)
      : data_(kroky.data()), konec_(kroky.data() + kroky.size()),
        zmenaNavic_(zmena), behNavic_(beh) {}
  // The next step's left edge; nothing at the end of the data or where it is
  // not well formed (Vadne()).
  std::optional<int> Dalsi();
  bool Vadne() const { return vadne_; }

private:
  bool ctiBeh();

  const std::uint8_t *data_;
  const std::uint8_t *konec_;
  int zmenaNavic_;
  std::uint32_t behNavic_;
  std::int64_t posledni_ = 0;
  int zmena_ = 0;
  std::uint32_t zbyva_ = 0;
  bool vadne_ = false;
};

namespace Varint {
void Zapis(std::vector<std::uint8_t> &kam, std::uint32_t hodnota);
// Nothing when the data ends first or the number needs more than 32 bits.
std::optional<std::uint32_t> Precti(const std::uint8_t *&odkud,
                                    const std::uint8_t *konec);
constexpr std::uint32_t Zigzag(int n) {
  return (static_cast<std::uint32_t>(n) << 1) ^
         static_cast<std::uint32_t>(n >> 31);
}
constexpr int Odzigzag(std::uint32_t z) {
  return static_cast<int>(z >> 1) ^ -static_cast<int>(z & 1);
}
} // namespace Varint
