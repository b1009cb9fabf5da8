#pragma once

#include <filesystem>

namespace art::bake {

/// Keeps out other threads and processes for as long as it lives. The system releases it if the process is killed.
class FileLock {
public:
    /// Waits for the lock. The file and its folder are made if need be.
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor_;
};

} // namespace art::bake
