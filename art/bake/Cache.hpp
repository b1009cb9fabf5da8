#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace art::bake {

/// Baked results, a folder for each key. Any number of threads and processes may share it.
class Cache {
public:
    using Maker = std::function<void(const std::filesystem::path& output, const std::filesystem::path& scratch)>;

    /// "mossvale/bake" in the user's cache folder.
    static std::filesystem::path defaultFolder();

    explicit Cache(std::filesystem::path folder);

    std::filesystem::path result(const std::string& key) const;
    bool holds(const std::string& key) const;

    /// Makes the result, or waits for whoever is making it already. It appears whole or not at all.
    void make(const std::string& key, const Maker& maker) const;

private:
    std::filesystem::path folder_;
};

} // namespace art::bake
