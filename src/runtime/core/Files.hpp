#pragma once

#include <filesystem>
#include <string>

namespace runtime::core {

/// The whole file. Throws `std::runtime_error` when it cannot be read or is larger than `maxBytes`.
std::string readFile(const std::filesystem::path& file, std::size_t maxBytes = 64 << 20);

} // namespace runtime::core
