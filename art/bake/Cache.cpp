/*
 * Keeps each baked result in a folder named by its key. A result is made in "work" under a lock
 * for that key, then moved to "results" by a rename, so `holds` needs no lock: a folder that is
 * there is complete.
 */
#include "art/bake/Cache.hpp"

#include "art/bake/FileLock.hpp"

#include <cstdlib>

namespace art::bake {

namespace fs = std::filesystem;

fs::path Cache::defaultFolder() {
    const fs::path ours = "mossvale/bake";
    // An empty variable counts as unset.
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return caches / ours;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache" / ours;
    return fs::temp_directory_path() / ours;
}

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {}

fs::path Cache::result(const std::string& key) const {
    return folder_ / "results" / key;
}

bool Cache::holds(const std::string& key) const {
    return fs::is_directory(result(key));
}

void Cache::make(const std::string& key, const Maker& maker) const {
    const FileLock lock(folder_ / "locks" / key);
    // Another process may have made it while this one waited for the lock.
    if (holds(key))
        return;

    const fs::path work = folder_ / "work" / key;
    fs::remove_all(work); // What a killed bake left behind.
    fs::create_directories(work / "output");
    try {
        maker(work / "output", work / "scratch");
    } catch (...) {
        fs::remove_all(work);
        throw;
    }
    fs::create_directories(result(key).parent_path());
    fs::rename(work / "output", result(key));
    fs::remove_all(work);
}

} // namespace art::bake
