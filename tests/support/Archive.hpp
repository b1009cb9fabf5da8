#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct ArchiveEntry {
    std::string name;
    std::string bytes;
    bool link = false;
};

using ArchiveEntries = std::vector<ArchiveEntry>;

/// The bytes of a ZIP archive that holds the entries uncompressed, in their order.
std::string zipOf(const ArchiveEntries& entries);

/// An art set of one scene, cut from the shipped one in `shippedFolder`. It has a story of its own, thumbnails under
/// another name, and no depth maps.
ArchiveEntries smallArtSet(const std::filesystem::path& shippedFolder);

inline constexpr const char* smallSetStory = "Snow has fallen overnight.";

} // namespace support
