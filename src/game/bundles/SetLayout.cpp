#include "game/bundles/SetLayout.hpp"

#include "game/vo/SceneData.hpp"

namespace game::bundles {

SetLayout::ScenePaths SetLayout::pathsOf(int scene) {
    using namespace vo::SceneData;
    const std::filesystem::path items = "scene_items";
    return {.background = std::filesystem::path("backgrounds") / (backgroundName(scene) + ".jpg"),
            .itemSheet = items / (atlasName(scene) + ".png"),
            .itemPlaces = items / (atlasName(scene) + ".xml"),
            .foreground = std::filesystem::path("foregrounds") / (foregroundName(scene) + ".png")};
}

} // namespace game::bundles
