/*
 * Unpacks an archive in steps: `unzipDirectory` opens and checks it, then `advance` extracts
 * entries and, when not synchronous, sets a timer to call itself again. The archive, the folder
 * and `next_` carry the state from step to step. Errors derived from `std::runtime_error` end the
 * run through `fail`, which lets go of the archive.
 */
#include "game/bundles/ZipManager.hpp"

#include "runtime/motion/Timers.hpp"
#include "runtime/storage/Files.hpp"

#include <algorithm>
#include <set>

namespace game::bundles {
namespace {

namespace fs = std::filesystem;
using runtime::storage::ZipEntry;

// Compares whole path components, so /a/bc does not lie below /a/b, while /a/b/c does. The folder
// itself does not count, with or without a trailing slash.
bool liesBelow(const fs::path& path, const fs::path& folder) {
    const auto [restOfFolder, restOfPath] = std::ranges::mismatch(folder, path);
    return restOfFolder == folder.end() && restOfPath != path.end() && !restOfPath->empty();
}

/// An archive that names one path both as a file and as a folder cannot be unpacked into any folder: it is damaged,
/// whatever the disk holds.
void checkLayout(const std::vector<ZipEntry>& entries) {
    std::set<fs::path> files;
    std::set<fs::path> folders;
    for (const ZipEntry& entry : entries) {
        if (entry.kind == ZipEntry::Kind::Link)
            continue;
        fs::path path = fs::path(entry.name).lexically_normal();
        // A folder entry such as "art/" has an empty last component; without it the path equals
        // the "art" that "art/a.png" adds as a parent.
        if (!path.has_filename())
            path = path.parent_path();
        (entry.kind == ZipEntry::Kind::Folder ? folders : files).insert(path);
        for (fs::path parent = path.parent_path(); parent.has_relative_path(); parent = parent.parent_path())
            folders.insert(parent);
    }
    for (const fs::path& file : files)
        if (folders.contains(file))
            throw runtime::storage::ZipError(file.string() + " is both a file and a folder");
}

} // namespace

void ZipManager::unzipDirectory(const fs::path& zipFile, const fs::path& unpackDirectory, Callback<> onComplete,
                                bool synchronous, Callback<double> onProgress) {
    endOwned();
    onComplete_ = std::move(onComplete);
    onProgress_ = std::move(onProgress);
    synchronous_ = synchronous;
    stopAsked_ = false;
    next_ = 0;
    try {
        archive_.emplace(zipFile);
        checkLayout(archive_->entries());
        fs::create_directories(unpackDirectory);
        // `canonical` needs a folder that exists, and `extract` compares its resolved targets with
        // this resolved path.
        folder_ = fs::canonical(unpackDirectory);
    } catch (const std::runtime_error& error) {
        return fail(error);
    }
    advance();
}

void ZipManager::advance() {
    const std::size_t total = archive_->entries().size();
    // Three entries in timed steps report 1/3 and 2/3, then complete without a last progress call.
    const std::size_t end = synchronous_ ? total : std::min(next_ + 1, total);
    try {
        while (next_ < end)
            extract(next_++);
    } catch (const std::runtime_error& error) {
        return fail(error);
    }

    if (next_ < total && !stopAsked_) {
        startTimeout(unzipInterval_ / 1000, {this, &ZipManager::advance});
        onProgress_(static_cast<double>(next_) / static_cast<double>(total));
        return;
    }
    // Released before the callback, which may start another run in this object.
    archive_.reset();
    if (!stopAsked_)
        onComplete_();
}

void ZipManager::extract(std::size_t index) {
    const ZipEntry& entry = archive_->entries()[index];
    // Resolved, so that a link which is in the folder already cannot lead out of it either.
    const fs::path target = fs::weakly_canonical((folder_ / entry.name).lexically_normal());
    // An absolute name would have replaced `folder_` in the join above.
    if (entry.kind == ZipEntry::Kind::Link || fs::path(entry.name).is_absolute() || !liesBelow(target, folder_))
        return;
    if (entry.kind == ZipEntry::Kind::Folder)
        fs::create_directories(target);
    else
        runtime::storage::writeDurably(target, archive_->read(index));
}

void ZipManager::fail(const std::exception& error) {
    archive_.reset();
    if (!stopAsked_)
        onError(error);
}

} // namespace game::bundles
