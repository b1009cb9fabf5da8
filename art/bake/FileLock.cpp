/*
 * Takes an exclusive `flock` on a file and holds it until the descriptor is closed.
 */
#include "art/bake/FileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace art::bake {

FileLock::FileLock(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // Close-on-exec keeps programs started meanwhile from inheriting the descriptor, which could
    // hold the lock beyond this object's life.
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    while (flock(descriptor_, LOCK_EX) != 0) {
        // The number is saved because `close` may change `errno`.
        if (const int error = errno; error != EINTR) {
            close(descriptor_);
            throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
        }
    }
}

FileLock::~FileLock() {
    close(descriptor_);
}

} // namespace art::bake
