#pragma once

#include "game/Prelude.hpp"
#include "runtime/storage/ZipReader.hpp"

#include <optional>

namespace game::bundles {

/// Extracts a ZIP archive into a folder, all at once or an entry at a time. Links, and entries that would land outside
/// the folder, are skipped. An archive that names a path both as a file and as a folder is refused before anything is
/// written.
class ZipManager : public Object {
public:
    /// The pause between two entries, in milliseconds.
    explicit ZipManager(double unzipInterval = 25) : unzipInterval_(unzipInterval) {}

    /// Called in place of `onComplete`: with a `ZipError` when the archive is at fault, otherwise when a write failed.
    Callback<const std::exception&> onError;

    /// The first entry is extracted inside this call. `onProgress` follows each entry but the last.
    void unzipDirectory(const std::filesystem::path& zipFile, const std::filesystem::path& unpackDirectory,
                        Callback<> onComplete, bool synchronous = true, Callback<double> onProgress = {});

    /// The entry that is due is still written; nothing more is reported.
    void stop() { stopAsked_ = true; }

private:
    void advance();
    void extract(std::size_t index);
    void fail(const std::exception& error);

    double unzipInterval_;
    std::optional<runtime::storage::ZipReader> archive_;
    std::filesystem::path folder_;
    Callback<> onComplete_;
    Callback<double> onProgress_;
    std::size_t next_ = 0;
    bool synchronous_ = true;
    bool stopAsked_ = false;
};

} // namespace game::bundles
