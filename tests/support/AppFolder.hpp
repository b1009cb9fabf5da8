#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A copy of the application folder that may be changed. It has folders of its own and links to the files.
class AppFolder {
public:
    /// Makes the copy at `place`, unless it is there already.
    AppFolder(const std::filesystem::path& original, std::filesystem::path place);

    const std::filesystem::path& path() const { return path_; }

    void replace(const std::filesystem::path& file, std::string_view content) const;
    void remove(const std::filesystem::path& file) const;
    /// Sets the elements or attributes of config.xml that an XPath selects. Throws when it selects none.
    void setConfig(const std::string& xpath, const std::string& value) const;

    static constexpr const char* configFile = "includes/ui/config.xml";
    static constexpr const char* shippedSet = "includes/games_bundles/mossvale";

private:
    std::filesystem::path path_;
};

} // namespace support
