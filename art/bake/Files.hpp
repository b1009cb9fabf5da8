#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art::bake {

/// The whole of a file. Throws when it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces a file. Throws when it cannot be written whole.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file below a folder, relative to it and sorted.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

} // namespace art::bake
