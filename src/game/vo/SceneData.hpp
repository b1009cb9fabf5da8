#pragma once

#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace game::vo {

/// One `item` of the scene data.
struct SceneEntry {
    /// Also the name of its picture in the scene's atlas.
    std::string name;
    std::string source;
    /// The picture's top left corner, in background pixels.
    int x = 0;
    int y = 0;
    std::string type;
    bool multiLocation = false;

    /// False for the background's own layer and for the other places of an item that has several.
    bool isBuilt() const;
    /// The scene's foreground, a picture of its own over the whole scene.
    bool isForeground() const { return type == "foreground" || name == "Foreground_back"; }
};

/// Reads the art set's "sceneData" document.
namespace SceneData {

/// Every item of a scene, back to front; none when `scenes` holds no such scene.
std::vector<SceneEntry> itemsOf(const pugi::xml_node& scenes, int scene);
/// The same, from the selected art set.
std::vector<SceneEntry> itemsOf(int scene);

/// The names under which a scene's files are kept by the asset manager.
std::string atlasName(int scene);
std::string backgroundName(int scene);
std::string foregroundName(int scene);

} // namespace SceneData
} // namespace game::vo
