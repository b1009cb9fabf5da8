/*
 * Hashes, draws random bytes and encrypts through OpenSSL, turning failures of the library into
 * exceptions. Sealing joins a fresh nonce, the tag and the encrypted body, in that order, as
 * hexadecimal text; unsealing decodes that text and cuts it at the same offsets. Both directions
 * share one cipher routine. Text that is malformed or fails authentication gives an empty result,
 * while a key of the wrong size throws.
 */
#include "runtime/storage/Crypto.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace runtime::storage {
namespace {

constexpr int md5Size = 16;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("a cryptographic operation failed");
}

std::optional<std::string> fromHex(std::string_view digits) {
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (const char* pair = digits.data(); pair != digits.data() + digits.size(); pair += 2) {
        unsigned char byte = 0;
        // A pair such as "4g" stops the parser after one digit, so the end position has to be
        // compared as well.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// The values are those that `EVP_CipherInit_ex` takes for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Encrypting fills `tag`; decrypting checks it, and gives none when it does not fit.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view label, std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    std::string output(input.size(), '\0');
    int length = 0;
    // The key's size is checked first, because OpenSSL gets a bare pointer and reads 32 bytes from
    // it.
    require(cipher && key.size() == cipherKeySize);
    // No nonce length is set, so GCM's default of 12 bytes applies and `nonceSize` must match it.
    require(EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce),
                              static_cast<int>(direction)));
    // Without an output buffer the label is only authenticated: it affects the tag but adds
    // nothing to the output. It has to go in before the text.
    require(EVP_CipherUpdate(cipher, nullptr, &length, bytesOf(label), static_cast<int>(label.size())));
    require(EVP_CipherUpdate(cipher, bufferOf(output), &length, bytesOf(input), static_cast<int>(input.size())));
    // The expected tag must be set before the final call, which compares it.
    if (direction == Direction::Decrypt)
        require(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1);
    // GCM writes no more bytes here. When decryption fails the check, the output is dropped, so
    // unauthenticated text does not reach the caller.
    if (EVP_CipherFinal_ex(cipher, bufferOf(output) + output.size(), &length) != 1)
        return std::nullopt;
    if (direction == Direction::Encrypt)
        require(EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    return output;
}

} // namespace

std::string md5(std::string_view text) {
    std::string digest(md5Size, '\0');
    require(EVP_Digest(text.data(), text.size(), bufferOf(digest), nullptr, EVP_md5(), nullptr));
    return toHex(digest);
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(bufferOf(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

unsigned secureRandomBelow(unsigned bound) {
    // With 64 bits drawn for a 32-bit bound, the remainder's bias is too small to observe.
    std::uint64_t bits = 0;
    std::memcpy(&bits, secureRandomBytes(sizeof bits).data(), sizeof bits);
    return bound == 0 ? 0 : static_cast<unsigned>(bits % bound);
}

std::string seal(std::string_view key, std::string_view label, std::string_view secret) {
    const std::string nonce = secureRandomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    const std::string body = runCipher(Direction::Encrypt, key, nonce, label, secret, tag).value();
    // A secret of 5 bytes gives 12 + 16 + 5 = 33 bytes, hence 66 digits.
    return toHex(nonce + tag + body);
}

std::optional<std::string> unseal(std::string_view key, std::string_view label, std::string_view sealed) {
    const auto bytes = fromHex(sealed);
    // Exactly 28 bytes are accepted: that is an empty secret.
    if (!bytes || bytes->size() < nonceSize + tagSize)
        return std::nullopt;
    std::string tag = bytes->substr(nonceSize, tagSize);
    return runCipher(Direction::Decrypt, key, bytes->substr(0, nonceSize), label, bytes->substr(nonceSize + tagSize),
                     tag);
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Unsigned, so that a byte above 0x7F does not become a negative index: 0xAF gives "af".
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

} // namespace runtime::storage
