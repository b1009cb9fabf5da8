#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace art::bake {

/// The folders that a running recipe reads and writes.
class Oven {
public:
    using Inputs = std::map<std::string, std::filesystem::path>;

    Oven(std::filesystem::path projectRoot, std::filesystem::path output, std::filesystem::path scratch,
         Inputs inputs = {});

    /// A path in the project, for one of the recipe's sources.
    std::filesystem::path source(const std::filesystem::path& relative) const;
    /// The folder that holds the result of one of the recipe's inputs.
    std::filesystem::path input(const std::string& recipeName) const;
    /// Where to write the file that is installed as `relative`, as in "includes/ui/atlas.png". Makes its folder.
    std::filesystem::path output(const std::filesystem::path& relative) const;
    /// Where to write a working file that is thrown away afterwards. Makes its folder.
    std::filesystem::path scratch(const std::filesystem::path& relative) const;

private:
    std::filesystem::path projectRoot_;
    std::filesystem::path output_;
    std::filesystem::path scratch_;
    Inputs inputs_;
};

} // namespace art::bake
