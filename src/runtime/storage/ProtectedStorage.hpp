#pragma once

#include "runtime/storage/Store.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace runtime::storage {

/// Credentials by name. They lie in a store of their own, so they take part in a `Transaction`, encrypted under a
/// random key that is made on first use in `Folders::keys`. Failures are logged, never thrown.
class ProtectedStorage {
public:
    explicit ProtectedStorage(std::string storeName = "protected") : store_(std::move(storeName)) {}

    /// None when nothing is kept under the name, or it cannot be decrypted.
    std::optional<std::string> get(const std::string& name) const;
    /// False when there is no key and none can be written. Nothing is then kept under the name.
    bool set(const std::string& name, std::string_view secret);
    void remove(const std::string& name) { store_.remove(name); }

private:
    Store store_;
};

} // namespace runtime::storage
