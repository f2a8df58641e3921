// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the settings reader: the text must write back
// unchanged, and setting the speed must give back that speed, also once read
// again, and leave every other value as it was.

#include "player/TextNastaveni.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A broken rule aborts, which libFuzzer reports as a crash with the input.
void Over(bool plati, const char *pravidlo) {
  if (plati)
    return;
  std::fprintf(stderr, "settings reader broke a rule: %s\n", pravidlo);
  std::abort();
}

// Keys that setting the speed must not touch: another in its section, and
// the same key in another.
struct TJinyKlic {
  const char *sekce;
  const char *klic;
};
constexpr TJinyKlic JineKlice[] = {
    {"hra", "jiny"}, {"jina", "intervalKroku"}, {"", "intervalKroku"}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const QByteArray bajty(reinterpret_cast<const char *>(data),
                         static_cast<qsizetype>(size));
  TTextNastaveni text(bajty);
  Over(text.Data() == bajty, "an unchanged text writes back byte for byte");

  std::optional<QByteArray> predtim[std::size(JineKlice)];
  for (std::size_t i = 0; i < std::size(JineKlice); ++i)
    predtim[i] = text.Hodnota(JineKlice[i].sekce, JineKlice[i].klic);

  text.setHodnota("hra", "intervalKroku", "7");
  Over(text.Hodnota("hra", "intervalKroku") == "7", "a set value reads back");
  const TTextNastaveni znovu(text.Data());
  Over(znovu.Hodnota("hra", "intervalKroku") == "7",
       "a set value reads back from the written text");
  for (std::size_t i = 0; i < std::size(JineKlice); ++i)
    Over(znovu.Hodnota(JineKlice[i].sekce, JineKlice[i].klic) == predtim[i],
         "other values stay as they were");
  return 0;
}
