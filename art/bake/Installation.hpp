#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace art::bake {

/// Gathers the results of recipes into one folder.
class Installation {
public:
    explicit Installation(std::filesystem::path folder);

    /// Throws when another recipe has made a file of the same name.
    void add(const std::string& recipeName, const std::filesystem::path& result);

    /// Removes from the folder whatever no recipe has made.
    void removeStaleFiles() const;

    /// Copies the files that differ. They are not linked, so that editing one cannot spoil the cache.
    void copyChangedFiles() const;

private:
    struct Origin {
        std::string recipeName;
        std::filesystem::path file;
    };

    void removeStaleFilesIn(const std::filesystem::path& subfolder) const;

    std::filesystem::path folder_;
    std::map<std::filesystem::path, Origin> files_;
};

} // namespace art::bake
