/*
 * Collects the files that recipes made, then brings a folder into line with them. The calls of
 * `add` must come first, since `removeStaleFiles` deletes whatever is not in `files_`.
 */
#include "art/bake/Installation.hpp"

#include "art/bake/Files.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <stdexcept>

namespace art::bake {

namespace fs = std::filesystem;

namespace {

// Contents are not compared: `replace` gives the copy the original's time, so equal size and time
// mark it as unchanged.
bool isCopyOf(const fs::path& copy, const fs::path& original) {
    return fs::is_regular_file(copy) && fs::file_size(copy) == fs::file_size(original) &&
           fs::last_write_time(copy) == fs::last_write_time(original);
}

/// A game that is running meanwhile sees the old file or the new one, never half of it.
void replace(const fs::path& copy, const fs::path& original) {
    // The partial file lies beside its target, so that a plain rename can put it in place, and the
    // process id keeps two bakes apart.
    const fs::path partial = fmt::format("{}.{}.partial", copy.string(), getpid());
    fs::create_directories(copy.parent_path());
    fs::copy_file(original, partial, fs::copy_options::overwrite_existing);
    fs::last_write_time(partial, fs::last_write_time(original));
    fs::rename(partial, copy);
}

} // namespace

Installation::Installation(fs::path folder) : folder_(std::move(folder)) {}

void Installation::add(const std::string& recipeName, const fs::path& result) {
    for (const fs::path& file : filesBelow(result)) {
        // `emplace` leaves an existing entry alone, so `entry` names the recipe that came first.
        const auto [entry, isNew] = files_.emplace(file, Origin{recipeName, result / file});
        if (!isNew)
            throw std::runtime_error(
                fmt::format("recipes {} and {} both make {}", entry->second.recipeName, recipeName, file.string()));
    }
}

void Installation::removeStaleFiles() const {
    if (fs::exists(folder_))
        removeStaleFilesIn({});
}

void Installation::removeStaleFilesIn(const fs::path& subfolder) const {
    for (const auto& entry : fs::directory_iterator(folder_ / subfolder)) {
        const fs::path name = subfolder / entry.path().filename();
        // This is the status of the entry itself: a link to a folder counts as a file, and nothing
        // behind it is deleted.
        const bool isFolder = fs::is_directory(entry.symlink_status());
        if (isFolder)
            removeStaleFilesIn(name);
        // A folder is judged after its contents are cleared, so one that held just stale files
        // goes too.
        if (isFolder ? fs::is_empty(entry) : !files_.contains(name))
            fs::remove(entry);
    }
}

void Installation::copyChangedFiles() const {
    for (const auto& [name, origin] : files_)
        if (!isCopyOf(folder_ / name, origin.file))
            replace(folder_ / name, origin.file);
}

} // namespace art::bake
