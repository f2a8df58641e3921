// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the server needs of libsodium: the hash that names files, and the
// check of a player's Ed25519 signature. Keys and signatures travel as
// standard base64.
namespace Kryptografie {

inline constexpr std::size_t DelkaKlice = 32;   // bytes of a public key
inline constexpr std::size_t DelkaPodpisu = 64; // bytes of a signature

// SHA-256 of the bytes, 64 lower-case hex digits.
std::string Sha256(std::string_view data);
std::string Base64(std::string_view data);
// Nothing when it is not base64 (padding and all).
std::optional<std::string> ZBase64(std::string_view text);
// Whether `podpis` is the key's detached signature of `zprava`; false for a
// key or signature of the wrong length.
bool PodpisSouhlasi(std::string_view zprava, std::string_view podpis,
                    std::string_view klic);

} // namespace Kryptografie
