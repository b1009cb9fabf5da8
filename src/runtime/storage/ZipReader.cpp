/*
 * Opens an archive read-only through libzip and lists its entries before any is unpacked. The
 * constructor describes each entry and adds up the stated sizes, and throws as soon as a limit is
 * passed. `read` then unpacks one entry by its place in that list and holds the data to the size
 * stated there.
 */
#include "runtime/storage/ZipReader.hpp"

#include <sys/stat.h>
#include <zip.h>

namespace runtime::storage {
namespace {

zip_t* openArchive(const std::filesystem::path& file) {
    int code = 0;
    if (zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code))
        return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied before `zip_error_fini`, which frees the text that `zip_error_strerror` returns.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ZipError(file.filename().string() + ": " + reason);
}

/// An archive made on Unix keeps each entry's file mode in the upper half of its attributes.
bool isSpecial(zip_t* archive, std::size_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // Attributes of 0xA1FF0000 give the mode 0xA1FF and the type 0xA000, a symbolic link. A type
    // of 0 means that no mode was stored, which counts as ordinary.
    const unsigned type = (attributes >> 16) & S_IFMT;
    return (system == ZIP_OPSYS_UNIX || system == ZIP_OPSYS_OS_X) && type != 0 && type != S_IFREG && type != S_IFDIR;
}

} // namespace

ZipReader::ZipReader(const std::filesystem::path& file, const ZipLimits& limits)
    : archive_(openArchive(file), zip_discard) {
    const auto count = static_cast<std::size_t>(zip_get_num_entries(archive_.get(), 0));
    if (count > limits.entries)
        throw ZipError("the archive has too many entries");
    std::uint64_t total = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const ZipEntry& entry = entries_.emplace_back(describe(index));
        total += entry.size;
        if (entry.size > limits.entryBytes || total > limits.totalBytes)
            throw ZipError("the archive unpacks to too much");
    }
}

std::string ZipReader::read(std::size_t index) {
    // The constructor refused larger entries, so the buffer below takes at most `entryBytes`.
    const ZipEntry& entry = entries_.at(index);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), index, 0), zip_fclose);
    if (!file)
        throw ZipError(entry.name + ": " + zip_strerror(archive_.get()));

    // Reading on to the end is what verifies the checksum, and shows an entry that lied about its size.
    std::string bytes(entry.size, '\0');
    // After the full size, a further read gives 0 at a proper end, 1 if there is more data than
    // stated and -1 on an error such as a wrong checksum.
    char surplus = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
        zip_fread(file.get(), &surplus, 1) != 0)
        throw ZipError(entry.name + " is damaged");
    return bytes;
}

ZipEntry ZipReader::describe(std::size_t index) const {
    zip_stat_t status;
    if (zip_stat_index(archive_.get(), index, 0, &status) != 0 || !status.name)
        throw ZipError(zip_strerror(archive_.get()));
    ZipEntry entry{.name = status.name, .size = status.size};
    // Asked before the name, so that a link whose name ends in a slash does not pass for a folder.
    if (isSpecial(archive_.get(), index))
        entry.kind = ZipEntry::Kind::Link;
    else if (entry.name.ends_with('/'))
        entry.kind = ZipEntry::Kind::Folder;
    return entry;
}

} // namespace runtime::storage
