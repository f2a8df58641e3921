// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/Kryptografie.h"

#include <sodium.h>

#include <stdexcept>

namespace {

// Wraps libsodium for hashing, base64 and signature checks. Each function of the namespace calls
// pripravSodium() before anything else, so callers need no set-up; the only state kept is that one
// result.
const unsigned char *bajty(std::string_view data) {
  return reinterpret_cast<const unsigned char *>(data.data());
}

// libsodium must be set up once before its first use, from any thread.
void pripravSodium() {
  // A static local is initialised once even when threads race here. sodium_init() returns 1 when
  // already set up, hence >= 0.
  static const bool pripraveno = sodium_init() >= 0;
  if (!pripraveno)
    throw std::runtime_error("libsodium cannot be initialised");
}

} // namespace

namespace Kryptografie {

std::string Sha256(std::string_view data) {
  pripravSodium();
  unsigned char otisk[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(otisk, bajty(data), data.size());
  // Two digits a byte and a terminating zero: 32 * 2 + 1 = 65.
  char hex[crypto_hash_sha256_BYTES * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, otisk, sizeof otisk);
  return hex;
}

std::string Base64(std::string_view data) {
  pripravSodium();
  constexpr int varianta = sodium_base64_VARIANT_ORIGINAL;
  // The macro counts the terminating zero: 3 bytes need 4 characters, so 5 here.
  std::string text(sodium_base64_ENCODED_LEN(data.size(), varianta), '\0');
  sodium_bin2base64(text.data(), text.size(), bajty(data), data.size(),
                    varianta);
  text.pop_back(); // the terminating zero
  return text;
}

std::optional<std::string> ZBase64(std::string_view text) {
  pripravSodium();
  // Never too small: 88 characters get 69 bytes, of which a signature fills 64.
  std::string data(text.size() / 4 * 3 + 3, '\0');
  std::size_t delka = 0;
  const char *konec = nullptr;
  // Given `konec`, libsodium stops at a foreign character without failing, so the end must be
  // compared too.
  if (sodium_base642bin(reinterpret_cast<unsigned char *>(data.data()),
                        data.size(), text.data(), text.size(), nullptr, &delka,
                        &konec, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      konec != text.data() + text.size())
    return std::nullopt;
  data.resize(delka);
  return data;
}

bool PodpisSouhlasi(std::string_view zprava, std::string_view podpis,
                    std::string_view klic) {
  pripravSodium();
  static_assert(DelkaKlice == crypto_sign_PUBLICKEYBYTES &&
                DelkaPodpisu == crypto_sign_BYTES);
  // Lengths come first: libsodium gets bare pointers here and would read past a short key or
  // signature.
  return podpis.size() == DelkaPodpisu && klic.size() == DelkaKlice &&
         crypto_sign_verify_detached(bajty(podpis), bajty(zprava),
                                     zprava.size(), bajty(klic)) == 0;
}

} // namespace Kryptografie
