// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the best-scores reader: it must refuse them or give
// a ranked table of at most ten games that writes and reads back the same.

#include "player/NejlepsiSkore.h"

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
  std::fprintf(stderr, "scores reader broke a rule: %s\n", pravidlo);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const QByteArray bajty = QByteArray::fromRawData(
      reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const std::optional<TNejlepsiSkore> tabulka = TNejlepsiSkore::ZJson(bajty);
  if (!tabulka)
    return 0;

  const auto &zaznamy = tabulka->Zaznamy();
  Over(zaznamy.size() <= TNejlepsiSkore::Mist, "at most ten games");
  for (std::size_t i = 0; i < zaznamy.size(); ++i) {
    Over(zaznamy[i].skore > 0, "every score is above zero");
    Over(i == 0 || zaznamy[i - 1].skore >= zaznamy[i].skore, "best first");
  }
  const std::optional<TNejlepsiSkore> znovu =
      TNejlepsiSkore::ZJson(tabulka->DoJson());
  Over(znovu.has_value(), "a table written is read back");
  Over(znovu->Zaznamy() == zaznamy, "the games read back are the same");
  Over(znovu->PosledniJmeno == tabulka->PosledniJmeno,
       "the last name read back is the same");
  return 0;
}
