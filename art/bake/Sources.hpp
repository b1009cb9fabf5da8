#pragma once

#include "art/bake/Recipe.hpp"

namespace art::bake {

/// The project's files, as far as they decide what recipes make. Each is read only once.
class Sources {
public:
    explicit Sources(std::filesystem::path projectRoot);

    /// A hash of everything that the recipe depends on. Throws when a source or a package is missing.
    std::string key(const Recipe& recipe, const std::vector<std::string>& inputKeys);

    /// Throws when the recipe's code was changed after `built`, or any of its other files after it was hashed. The
    /// result would then be stored under a key that promises something else, for every checkout that shares the cache.
    void requireUnchanged(const Recipe& recipe, std::filesystem::file_time_type built) const;

private:
    struct Fingerprint {
        std::filesystem::file_time_type modified;
        std::string hash;
    };

    std::vector<std::filesystem::path> filesOf(const Recipe& recipe) const;
    const Fingerprint& fingerprint(const std::filesystem::path& file);

    std::filesystem::path projectRoot_;
    std::map<std::filesystem::path, Fingerprint> fingerprints_;
};

} // namespace art::bake
