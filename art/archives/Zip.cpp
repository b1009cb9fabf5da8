/*
 * Packs a folder into a zip file with libzip. Fixed dates and attributes and a sorted list of
 * files keep the time of packing out of the result.
 */
#include "art/archives/Zip.hpp"

#include "art/bake/Files.hpp"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace art::archives {

namespace fs = std::filesystem;

namespace {

/// 1 January 2020 in the format's own notation, which knows no time zone.
constexpr zip_uint16_t entryDate = (2020 - 1980) << 9 | 1 << 5 | 1;
// The upper 16 bits hold the Unix mode: a regular file with permissions 0644.
constexpr zip_uint32_t plainFileAttributes = 0100644u << 16;

bool add(zip_t* archive, const fs::path& folder, const fs::path& name) {
    // libzip reads the file when the archive is closed, so it must stay in place until then.
    zip_source_t* source = zip_source_file(archive, (folder / name).c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // Once added, the source belongs to the archive; after a failure it is still ours to free.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const zip_int32_t method = name.extension() == ".xml" ? ZIP_CM_DEFLATE : ZIP_CM_STORE; // the rest is packed already
    return zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, entryDate, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, plainFileAttributes) == 0;
}

} // namespace

void packFolder(const fs::path& folder, const fs::path& archiveFile) {
    // If an exception leaves the function, `zip_discard` drops the archive without writing it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(archiveFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            throw std::runtime_error("cannot write " + archiveFile.string() + ": " +
                                     (archive ? zip_strerror(archive.get()) : "it cannot be opened"));
    };
    require(archive != nullptr);
    for (const fs::path& name : bake::filesBelow(folder))
        require(add(archive.get(), folder, name));
    require(zip_close(archive.get()) == 0); // writes under another name, and renames
    // A successful `zip_close` has freed the archive, so the pointer must not discard it again.
    static_cast<void>(archive.release());
}

} // namespace art::archives
