#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace runtime::storage {

/// Renames a damaged file to "<name>.damaged-<n>" with the first free n. None when it cannot be renamed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

/// Replaces `file` as a whole or not at all, readable by its owner alone, and creates missing folders.
/// Throws `std::system_error`.
void writeAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Writes over `file` in place, never through a link, and creates missing folders. The file is on disk when this
/// returns. Throws `std::system_error`.
void writeDurably(const std::filesystem::path& file, std::string_view bytes);

/// Whether `name` names something directly inside a folder: not empty, no separator, neither "." nor "..".
bool isPlainFileName(std::string_view name);

} // namespace runtime::storage
