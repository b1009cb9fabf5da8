/*
 * Writes files so that they survive a loss of power, and moves damaged ones out of the way. Both
 * writers sync the contents first and then the folder, which records the new name. One replaces
 * the file by renaming a finished draft over it, the other writes in place.
 */
#include "runtime/storage/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace runtime::storage {
namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // An interrupted call counts as nothing written and is repeated; a short write leaves the
        // rest for the next round.
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fsync(descriptor) == 0;
}

void syncFolder(const std::filesystem::path& folder) {
    if (const int descriptor = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside;
    // The empty path forces a first round. If ".damaged-1" is taken, the loop ends at
    // ".damaged-2".
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    std::filesystem::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

void writeAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The draft lies beside the file because a rename is atomic only within one file system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data()); // mode 0600
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), file.string());
    // The draft is synced before it takes the name, so the name does not come to stand for half a
    // file. `errno` is read before closing can change it.
    const int failure = writeAll(descriptor, bytes) && ::rename(draft.c_str(), file.c_str()) == 0 ? 0 : errno;
    ::close(descriptor);
    if (failure != 0) {
        ::unlink(draft.c_str());
        throw std::system_error(failure, std::generic_category(), file.string());
    }
    syncFolder(file.parent_path());
}

void writeDurably(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    const int failure = descriptor >= 0 && writeAll(descriptor, bytes) ? 0 : errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), file.string());
    syncFolder(file.parent_path());
}

bool isPlainFileName(std::string_view name) {
    // Unsigned, so that the bytes of UTF-8 letters do not count as control characters.
    const auto forbidden = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

} // namespace runtime::storage
