#pragma once

// The baker writes these files and includes this header too, without the game: it may include nothing but the
// standard library.

#include <string>

namespace game::bundles {

/// The names of an art set's files, by their paths in the set's folder, for the baker that writes them and the game
/// that reads them. `SetLayout` describes the set with them.
namespace SetFiles {

/// The picture behind the menus and the loading screen, and the smaller one for a narrow screen.
inline constexpr const char* startupPicture = "startupHD.jpg";
inline constexpr const char* narrowStartupPicture = "startup.jpg";

/// Loaded whole with the set: the scene data, the story, the scenes' thumbnails and the menu music.
inline constexpr const char* dataFolder = "data";
inline constexpr const char* sceneData = "data/sceneData.xml";
inline constexpr const char* stories = "data/story.xml";
/// An atlas with a region for each scene, named as the scene's background.
inline constexpr const char* thumbnails = "data/thumbnails.jpg";

/// The scenes' depth maps, which a set may leave out.
inline constexpr const char* depthMapFolder = "displace_maps";

/// The names under which the asset manager keeps a scene's files, which are their file names without the extension.
inline std::string backgroundName(int scene) {
    return "bg" + std::to_string(scene);
}
inline std::string foregroundName(int scene) {
    return "fg" + std::to_string(scene);
}
inline std::string atlasName(int scene) {
    return "scene" + std::to_string(scene);
}

inline std::string backgroundFile(int scene) {
    return backgroundName(scene) + ".jpg";
}
inline std::string itemSheetFile(int scene) {
    return atlasName(scene) + ".png";
}

inline std::string background(int scene) {
    return "backgrounds/" + backgroundFile(scene);
}
inline std::string foreground(int scene) {
    return "foregrounds/" + foregroundName(scene) + ".png";
}
inline std::string itemSheet(int scene) {
    return "scene_items/" + itemSheetFile(scene);
}
/// Where the items lie in the sheet: its atlas description.
inline std::string itemPlaces(int scene) {
    return "scene_items/" + atlasName(scene) + ".xml";
}
inline std::string depthMap(int scene) {
    return std::string(depthMapFolder) + "/" + std::to_string(scene) + "map.jpg";
}
/// The other name that the play screen knows for a depth map, which it takes first where a set has it.
inline std::string otherDepthMap(int scene) {
    return std::string(depthMapFolder) + "/map" + std::to_string(scene) + ".jpg";
}

} // namespace SetFiles
} // namespace game::bundles
