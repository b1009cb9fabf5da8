/*
 * Seals each secret with its name as the label, so a value copied to another name does not open.
 * The key is read from its file on every call; only writing makes a new one.
 */
#include "runtime/storage/ProtectedStorage.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/storage/Crypto.hpp"
#include "runtime/storage/Files.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace runtime::storage {
namespace {

std::filesystem::path keyFile() {
    return core::Folders::current().keys / "protected.key";
}

std::optional<std::string> readKey() {
    std::string key(cipherKeySize, '\0');
    std::ifstream file(keyFile(), std::ios::binary);
    // The key must fill the file exactly: 31 bytes fail the read, and 33 fail the look at the end.
    if (!file.read(key.data(), cipherKeySize) || file.peek() != std::ifstream::traits_type::eof())
        return std::nullopt;
    return key;
}

std::string makeKey() {
    if (std::filesystem::exists(keyFile())) {
        if (!moveAside(keyFile()))
            throw std::runtime_error("an unreadable key is in the way");
        core::trace("Could not read the key of the protected storage: moved aside");
    }
    std::string key = secureRandomBytes(cipherKeySize);
    // The key is written before it seals anything, or a stored value could outlast its key.
    writeAtomically(keyFile(), key);
    return key;
}

} // namespace

std::optional<std::string> ProtectedStorage::get(const std::string& name) const {
    const Json sealed = store_.get(name);
    // A missing member reads as null and ends here, without a line in the log.
    if (!sealed.is_string())
        return std::nullopt;
    const auto key = readKey();
    auto secret = key ? unseal(*key, name, sealed.get<std::string>()) : std::nullopt;
    if (!secret)
        core::trace("Could not decrypt a value of the protected storage");
    return secret;
}

bool ProtectedStorage::set(const std::string& name, std::string_view secret) {
    try {
        const auto key = readKey();
        store_.set(name, seal(key ? *key : makeKey(), name, secret));
        return true;
    } catch (const std::exception& error) {
        core::trace(std::string("Could not write to the protected storage: ") + error.what());
        // An older secret must not stay behind and pass for the one that could not be stored.
        remove(name);
        return false;
    }
}

} // namespace runtime::storage
