#include "game/bundles/BundleContents.hpp"

#include "game/vo/SceneData.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace game::bundles {
namespace {

namespace fs = std::filesystem;
using namespace vo::SceneData;

constexpr const char* startupPicture = "startupHD.jpg";
constexpr const char* sceneDataFile = "data/sceneData.xml";
constexpr const char* dataFolder = "data";
constexpr std::array<std::string_view, 3> pictureExtensions = {".png", ".jpg", ".jpeg"};

bool isPicture(const fs::path& file) {
    return std::ranges::count(pictureExtensions, file.extension().string()) > 0;
}

/// The names under which the pictures of the data folder are found, whole or as regions of an atlas, which is a
/// description beside a picture of the same name.
std::set<std::string> pictureNames(const fs::path& data) {
    std::set<std::string> names;
    std::error_code unreadable;
    for (fs::directory_iterator entry(data, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        if (!isPicture(entry->path()))
            continue;
        const std::string name = entry->path().stem();
        pugi::xml_document description;
        const pugi::xml_node atlas = description.load_file((data / (name + ".xml")).c_str())
                                         ? description.child("TextureAtlas")
                                         : pugi::xml_node();
        if (!atlas)
            names.insert(name);
        for (const pugi::xml_node region : atlas.children("SubTexture"))
            names.insert(region.attribute("name").value());
    }
    return names;
}

} // namespace

std::string missingFileOf(const fs::path& folder) {
    pugi::xml_document sceneData;
    const pugi::xml_node scenes =
        sceneData.load_file((folder / sceneDataFile).c_str()) ? sceneData.document_element() : pugi::xml_node();
    const auto sceneCount = static_cast<int>(std::ranges::distance(scenes.children("scene")));
    if (sceneCount == 0)
        return sceneDataFile;

    const std::set<std::string> thumbnails = pictureNames(folder / dataFolder);
    std::vector<fs::path> needed = {startupPicture};
    for (int scene = 0; scene < sceneCount; ++scene) {
        if (!thumbnails.contains(backgroundName(scene)))
            return (fs::path(dataFolder) / backgroundName(scene)).string() + " (thumbnail)";
        needed.push_back(fs::path("backgrounds") / (backgroundName(scene) + ".jpg"));
        needed.push_back(fs::path("scene_items") / (atlasName(scene) + ".png"));
        needed.push_back(fs::path("scene_items") / (atlasName(scene) + ".xml"));
        if (std::ranges::any_of(itemsOf(scenes, scene), &vo::SceneEntry::isForeground))
            needed.push_back(fs::path("foregrounds") / (foregroundName(scene) + ".png"));
    }
    for (const fs::path& file : needed)
        if (std::error_code unreadable; !fs::is_regular_file(folder / file, unreadable))
            return file.string();
    return {};
}

} // namespace game::bundles
