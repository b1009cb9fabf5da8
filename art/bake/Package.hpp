#pragma once

#include <filesystem>
#include <string>

namespace art::bake {

/// A Debian package that a recipe needs.
struct Package {
    std::string name;
    /// What shows that it is installed: an absolute path, or the name of a program on the search path.
    std::string probe;

    /// Where the probe is. Throws, naming the package, when it is not installed.
    std::filesystem::path locate() const;
};

} // namespace art::bake
