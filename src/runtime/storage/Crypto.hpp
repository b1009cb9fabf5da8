#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime::storage {

constexpr std::size_t cipherKeySize = 32;

/// The MD5 digest as 32 lower-case hexadecimal digits. For ids and for peers that demand it; it protects nothing.
std::string md5(std::string_view text);

/// Bytes from the system's secure generator, which no seed repeats.
std::string secureRandomBytes(std::size_t count);
/// Uniform in [0, bound), from the same generator.
unsigned secureRandomBelow(unsigned bound);

/// AES-256-GCM under a fresh nonce, as hexadecimal text. The result opens only with the same key and `label`.
std::string seal(std::string_view key, std::string_view label, std::string_view secret);
/// None when the key or the label is wrong, or the text was altered.
std::optional<std::string> unseal(std::string_view key, std::string_view label, std::string_view sealed);

std::string toHex(std::string_view bytes);

} // namespace runtime::storage
