#pragma once

#include <filesystem>

namespace art::archives {

/// Packs every file below a folder. The same files give the same bytes, and the archive appears whole or not at all.
void packFolder(const std::filesystem::path& folder, const std::filesystem::path& archiveFile);

} // namespace art::archives
