/*
 * Reads and writes whole files and lists the files below a folder.
 */
#include "art/bake/Files.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so that a full disk shows in the check below.
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    // A directory is read in no fixed order; sorting makes the list the same from one run to the
    // next.
    std::ranges::sort(files);
    return files;
}

} // namespace art::bake
