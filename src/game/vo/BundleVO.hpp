#pragma once

#include "game/vo/LevelVO.hpp"

#include <cstdint>
#include <filesystem>

namespace pugi {
class xml_node;
}

namespace game::vo {

/// One art set: how it is presented, where it comes from, and the player's progress in it.
struct BundleVO {
    static constexpr const char* NOT_DOWNLOADED = "not downloaded";
    static constexpr const char* DOWNLOADED = "downloaded";
    static constexpr const char* UNPACKED = "unpacked";

    BundleVO(int idx, std::string id, std::string name, std::string icon, std::string icon_type, bool isDefault,
             bool selected, std::uint32_t themeColor, std::uint32_t auxColor, std::uint32_t fontColor,
             std::string status, std::string url, int fileSize);

    /// From a `game` element of bundles_config.xml.
    static BundleVO convertXML2VO(const pugi::xml_node& game);
    static BundleVO convertObject2VO(const nlohmann::json& stored);
    /// The JSON text of the record, which `convertObject2VO` reads back.
    std::string storedText() const;

    /// The folder in the application that holds the art-set list, the icons and the shipped set.
    static std::filesystem::path shippedFolder();
    /// Where the set's files are, or will be once it is unpacked.
    std::filesystem::path folder() const;
    /// `url`, with the server of the setting "artSetServer" in place of the local content server.
    std::string downloadUrl() const;
    /// What follows the last "/" of `url`.
    std::string archiveName() const { return url.substr(url.rfind('/') + 1); }

    /// Forgets the set's files and keeps the progress.
    void markNotDownloaded();

    int idx;
    /// Names the set's folder.
    std::string id;
    /// The set is shipped inside the application.
    bool isDefault;
    std::string name;
    /// The icon's file name without its extension, which is `icon_type`.
    std::string icon;
    /// Of the archive, in whole megabytes.
    int fileSize;
    std::string icon_type;
    std::uint32_t themeColor;
    std::uint32_t auxColor;
    std::uint32_t fontColor;
    std::string url;
    bool selected;
    std::string status;
    /// Of the archive, once it has been saved.
    std::string fileName;
    std::string unpackFolder;
    int playerMapLevel = 0;
    int levelsPlayed = 0;
    int levelsUnlocked = 0;
    /// Empty until the campaign has been saved for this set.
    std::vector<LevelVO> mapLevels;
};

} // namespace game::vo
