#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace runtime::storage {

/// The archive is missing, damaged or beyond its limits.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most that an archive may unpack to.
struct ZipLimits {
    std::size_t entries = 10'000;
    std::uint64_t entryBytes = 64 << 20;
    std::uint64_t totalBytes = 512 << 20;
};

struct ZipEntry {
    /// `Link` also stands for devices, pipes and sockets.
    enum class Kind { File, Folder, Link };

    /// The path as the archive gives it, which may lead anywhere.
    std::string name;
    Kind kind = Kind::File;
    std::uint64_t size = 0;
};

/// Reads a ZIP archive entry by entry. Every failure is a `ZipError`.
class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& file, const ZipLimits& limits = {});

    /// In the order of the archive.
    const std::vector<ZipEntry>& entries() const { return entries_; }

    /// The bytes of an entry, checked against its stated size and checksum.
    std::string read(std::size_t index);

private:
    ZipEntry describe(std::size_t index) const;

    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<ZipEntry> entries_;
};

} // namespace runtime::storage
