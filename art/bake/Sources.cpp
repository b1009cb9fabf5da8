/*
 * Turns a recipe and its inputs into one hash, and checks later that the files behind it still
 * stand as they were hashed. The key is the hash of a text that lists names, versions and file
 * hashes. Times and hashes of files are kept in a map that fills on first use. requireUnchanged
 * reads the same map without adding to it, so it has to follow key for the same recipe, or a file
 * that is not code counts as changed.
 */
#include "art/bake/Sources.hpp"

#include "art/bake/Files.hpp"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>

namespace art::bake {

namespace fs = std::filesystem;

namespace {

// 12 bytes give 24 hexadecimal digits.
constexpr std::size_t hashBytes = 12;

std::string hashOf(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(hashBytes), ""));
}

/// The size of a package's probe stands in for its version; reading all of its files would be too slow.
std::uintmax_t versionOf(const Package& package) {
    const fs::path probe = package.locate();
    // A directory, or anything else that is not a regular file, counts as version 0.
    return fs::is_regular_file(probe) ? fs::file_size(probe) : 0;
}

bool isCode(const fs::path& file) {
    return file.extension() == ".cpp" || file.extension() == ".hpp";
}

} // namespace

Sources::Sources(fs::path projectRoot) : projectRoot_(std::move(projectRoot)) {}

std::string Sources::key(const Recipe& recipe, const std::vector<std::string>& inputKeys) {
    std::string summary =
        fmt::format("{}\n{}\n{}\n", recipe.name, hashOf(recipe.parameters), fmt::join(inputKeys, " "));
    for (const Package& package : recipe.packages)
        summary += fmt::format("{} {}\n", package.name, versionOf(package));
    for (const fs::path& file : filesOf(recipe))
        summary += fmt::format("{} {}\n", file.string(), fingerprint(file).hash);
    return hashOf(summary);
}

void Sources::requireUnchanged(const Recipe& recipe, fs::file_time_type built) const {
    for (const fs::path& file : filesOf(recipe)) {
        const auto hashed = fingerprints_.find(file);
        const bool wasHashed = hashed != fingerprints_.end();
        // Code is judged by the time noted when it was hashed, and passes if it never was. Other
        // files are looked up on disk again, and a time that moved backwards counts as a change
        // too.
        if (isCode(file)) {
            if (wasHashed && hashed->second.modified > built)
                throw std::runtime_error(file.string() + " is newer than this program; build it again first");
        } else if (!wasHashed || hashed->second.modified != fs::last_write_time(projectRoot_ / file)) {
            throw std::runtime_error(file.string() + " changed during the bake");
        }
    }
}

std::vector<fs::path> Sources::filesOf(const Recipe& recipe) const {
    std::vector<fs::path> files;
    // The root is put in front only to reach the disk. Sources enter the list without it, so a key
    // does not depend on where the checkout lies.
    for (const fs::path source : recipe.sources) {
        if (fs::is_directory(projectRoot_ / source)) {
            for (const fs::path& file : filesBelow(projectRoot_ / source))
                files.push_back(source / file);
        } else if (fs::exists(projectRoot_ / source)) {
            files.push_back(source);
        } else {
            throw std::runtime_error(fmt::format("its source {} does not exist", source.string()));
        }
    }
    return files;
}

// The reference stays valid while more files are added, as a map does not move its entries.
const Sources::Fingerprint& Sources::fingerprint(const fs::path& file) {
    auto found = fingerprints_.find(file);
    if (found == fingerprints_.end()) {
        const fs::path path = projectRoot_ / file;
        // The time is read before the contents, so a write that comes in between shows as a
        // different time in requireUnchanged.
        found = fingerprints_.emplace(file, Fingerprint{fs::last_write_time(path), hashOf(readFile(path))}).first;
    }
    return found->second;
}

} // namespace art::bake
