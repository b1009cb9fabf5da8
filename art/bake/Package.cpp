/*
 * Finds a package's probe, either at its absolute path or by walking the folders of PATH in order.
 */
#include "art/bake/Package.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace art::bake {

namespace fs = std::filesystem;

fs::path Package::locate() const {
    if (fs::path(probe).is_absolute()) {
        if (fs::exists(probe))
            return probe;
    } else if (const char* searchPath = std::getenv("PATH")) {
        std::istringstream folders(searchPath);
        // Taking the error code keeps an unreadable folder from throwing; the search goes on with
        // the next one.
        std::error_code unreadable;
        for (std::string folder; std::getline(folders, folder, ':');)
            if (fs::is_regular_file(fs::path(folder) / probe, unreadable))
                return fs::path(folder) / probe;
    }
    throw std::runtime_error(fmt::format("the package {} is not installed ({} was not found)", name, probe));
}

} // namespace art::bake
