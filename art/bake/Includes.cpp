/*
 * Follows include lines from the given files, with a list of files still to read and a sorted set
 * of those reached.
 */
#include "art/bake/Includes.hpp"

#include <fstream>
#include <set>

namespace art::bake {

std::vector<std::string> codeReachedFrom(const std::filesystem::path& projectRoot, std::vector<std::string> files) {
    std::set<std::string> reached;
    while (!files.empty()) {
        std::filesystem::path file = files.back();
        files.pop_back();
        // A file met before is skipped, which ends circles of includes.
        if (!reached.insert(file).second)
            continue;
        std::ifstream code(projectRoot / file);
        for (std::string line; std::getline(code, line);)
            if (const std::size_t start = line.find('"') + 1;
                line.starts_with("#include \"art/") || line.starts_with("#include \"src/"))
                files.push_back(line.substr(start, line.find('"', start) - start));
        // For "a.hpp" this adds "a.cpp"; a ".cpp" file adds itself again and is then skipped.
        if (std::filesystem::exists(projectRoot / file.replace_extension(".cpp")))
            files.push_back(file);
    }
    return {reached.begin(), reached.end()};
}

} // namespace art::bake
