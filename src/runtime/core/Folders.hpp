#pragma once

#include "runtime/core/Service.hpp"

#include <filesystem>

namespace runtime::core {

/// Where the application's files are. Only `application` is sure to exist: whoever writes creates the others.
struct Folders : Service<Folders> {
    /// What was shipped: application.xml, settings.json, includes/, narrations/, fonts/. Read only.
    std::filesystem::path package;
    /// The application folder as the platform reports it: `package`, or on the desktop its includes/.
    std::filesystem::path application;
    /// Application storage, for downloaded content.
    std::filesystem::path storage;
    std::filesystem::path documents;
    /// The persistent stores.
    std::filesystem::path stores;
    /// The key of the protected storage, apart from the stores.
    std::filesystem::path keys;
    /// What the device keeps for several applications together.
    std::filesystem::path shared;
};

} // namespace runtime::core
