// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the record reader: it must refuse them with a
// reason, or give a record that replays by the rules without fault and writes
// and reads back the same. Built with FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// the reader skips the checksum, so the fuzzer reaches what lies behind it.

#include "player/FormatZaznamu.h"
#include "player/PrehraniZaznamu.h"
#include "player/TextDuvodu.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Over(bool plati, const char *pravidlo) {
  if (plati)
    return;
  std::fprintf(stderr, "record reader broke a rule: %s\n", pravidlo);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const FormatZaznamu::TPrecteno precteno = FormatZaznamu::Precti(data, size);
  if (!precteno.zaznam) {
    const QString proc = TextDuvodu(precteno.chyba);
    Over(!proc.isEmpty(), "a refusal says why");
    Over(!proc.contains(QLatin1Char('\n')), "in one line");
    return 0;
  }
  const TZaznam &zaznam = *precteno.zaznam;
  // Long games replay in the unit tests; here the reader is what is tried.
  if (zaznam.pocetKroku() <= 200'000)
    OverZaznam(zaznam);
  const std::vector<std::uint8_t> znovu = FormatZaznamu::Zapis(zaznam);
  const FormatZaznamu::TPrecteno zpet =
      FormatZaznamu::Precti(znovu.data(), znovu.size());
  Over(zpet.zaznam.has_value(), "a record written is read back");
  Over(*zpet.zaznam == zaznam, "the record read back is the same");
  return 0;
}
