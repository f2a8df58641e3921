// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the level reader: it must either refuse them with a
// reason or return 272 valid codes that write back to the bytes it read.

#include "storage/LevelSoubor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A broken rule aborts, which libFuzzer reports as a crash with the input.
void Over(bool plati, const char *pravidlo) {
  if (plati)
    return;
  std::fprintf(stderr, "level reader broke a rule: %s\n", pravidlo);
  std::abort();
}

bool PlatnyKod(std::int32_t kod) {
  return kod >= Cihlobij::KodPrazdna && kod <= Cihlobij::KodMax;
}

// Decoded here byte by byte, apart from the reader, to judge its verdict.
bool MaSpatnyKod(const std::uint8_t *data) {
  for (int k = 0; k < Cihlobij::PocetBunek; ++k) {
    const std::uint8_t *z = data + k * Cihlobij::VelikostBunkySouboru;
    const std::uint32_t slovo = std::uint32_t{z[0]} | std::uint32_t{z[1]} << 8 |
                                std::uint32_t{z[2]} << 16 |
                                std::uint32_t{z[3]} << 24;
    if (!PlatnyKod(static_cast<std::int32_t>(slovo)))
      return true;
  }
  return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const QByteArrayView bajty(reinterpret_cast<const char *>(data),
                             static_cast<qsizetype>(size));
  const TVysledek<TMapa> level =
      LevelSoubor::CtiZDat(bajty, QStringLiteral("fuzz.map"));
  const bool kratky = bajty.size() < Cihlobij::VelikostLevelu;

  if (!level) {
    const TChyba &chyba = level.chyba();
    Over(!chyba.text.isEmpty(), "an error comes with a description");
    Over(chyba.text.contains(QStringLiteral("fuzz.map")) &&
             chyba.soubor == QStringLiteral("fuzz.map"),
         "the description names the file");
    Over((chyba.druh == TDruhChyby::Zkraceny) == kratky,
         "too short exactly when under 1088 bytes");
    Over(chyba.druh == TDruhChyby::Zkraceny ||
             chyba.druh == TDruhChyby::Poskozeny,
         "bytes can only be short or hold a bad code");
    Over(kratky || MaSpatnyKod(data), "a bad code is really there");
    return 0;
  }

  Over(!kratky, "success needs at least 1088 bytes");
  Over(!MaSpatnyKod(data), "no bad code passes");
  for (const std::int32_t kod : *level)
    Over(PlatnyKod(kod), "every code is 0 to 5");
  const QByteArray zpet = LevelSoubor::Zapis(*level);
  Over(zpet == bajty.first(Cihlobij::VelikostLevelu),
       "writing the codes back gives the first 1088 bytes");
  return 0;
}
