/*
 * Builds the paths of a scene's files from its number alone, without asking whether the files
 * exist.
 */
#include "game/bundles/SetLayout.hpp"

namespace game::bundles {

SetLayout::ScenePaths SetLayout::pathsOf(int scene) {
    return {.background = SetFiles::background(scene),
            .itemSheet = SetFiles::itemSheet(scene),
            .itemPlaces = SetFiles::itemPlaces(scene),
            .foreground = SetFiles::foreground(scene)};
}

} // namespace game::bundles
