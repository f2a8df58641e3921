// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Mapa.h"
#include "rules/Rychlost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How a recorded game stood when its record was written.
enum class TKonecZaznamu : std::uint8_t {
  Rozehrana = 0, // still going on
  GameOver = 1,
  Vyhra = 2,
  Opustena = 3, // the player left it before its end
};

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
  TKonecZaznamu konec = TKonecZaznamu::Rozehrana;
  int skore = 0;
  int level = 0;
  int zivoty = 0;

  bool operator==(const THlavickaZaznamu &) const = default;
};

// A level as the game loaded it: its codes, or nothing when it could not be
// played from (which ended the game).
struct TLevelZaznamu {
  int cislo = 0;
  std::optional<TMapa> mapa;

  bool operator==(const TLevelZaznamu &) const = default;
};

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

  void PridejLevel(int cislo, const std::optional<TMapa> &mapa);
  void PridejKrok(int levyOkrajPlosiny);

  const THlavickaZaznamu &hlavicka() const { return hlavicka_; }
  void setJmeno(std::string jmeno) { hlavicka_.jmeno = std::move(jmeno); }
  void setVysledek(TKonecZaznamu konec, int skore, int level, int zivoty);

  const std::vector<TLevelZaznamu> &levely() const { return levely_; }
  std::uint32_t pocetKroku() const { return pocetKroku_; }
  // The steps coded: pairs of varints, the zigzagged change of the left edge
  // and how many steps in a row it applies to.
  std::vector<std::uint8_t> Kroky() const;

  bool operator==(const TZaznam &jiny) const;

private:
  THlavickaZaznamu hlavicka_;
  std::vector<TLevelZaznamu> levely_;
  std::vector<std::uint8_t> kroky_; // finished runs
  std::uint32_t pocetKroku_ = 0;
  int posledni_ = 0;      // left edge at the last step
  int zmena_ = 0;         // the open run's change
  std::uint32_t beh_ = 0; // the open run's length
};

// Reads the coded steps back, one left edge at a time.
class TCteniKroku {
public:
  explicit TCteniKroku(const std::vector<std::uint8_t> &kroky)
      : data_(kroky.data()), konec_(kroky.data() + kroky.size()) {}
  // The next step's left edge; nothing at the end of the data or where it is
  // not well formed (Vadne()).
  std::optional<int> Dalsi();
  bool Vadne() const { return vadne_; }

private:
  bool ctiBeh();

  const std::uint8_t *data_;
  const std::uint8_t *konec_;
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
