#pragma once

#include "game/Prelude.hpp"

#include <vector>

namespace game::minigames {

/// Lends the mini-games the pictures of the art set's scenes.
class LevelsLoader {
public:
    /// Loads a scene's items and background. `onProgress` gets 1 at the end, whether or not the files were there.
    void loadLevelAssets(int currentLevel, Callback<double> onProgress);
    /// Frees the scenes of every loader, and ends the loads that are under way.
    static void unloadAllLevelAssets();

    /// Of the scene that was asked for last. Null when it has not loaded, and never the scene's thumbnail.
    Texture* background() const;
    /// Whether that scene has a background and at least one picture for `parseItems`.
    bool hasScene() const;

    /// The pictures of that scene's items that are nearest to square, in the order of the scene data: at least so
    /// many, or else all that it has.
    std::vector<Ref<Texture>> parseItems(int minItemsPerGrid);

private:
    std::vector<Ref<Texture>> candidates() const;

    int currentLevel_ = 0;
    /// Width over height must lie strictly between these. They part as needed and never close again.
    double hRatio = 0.8;
    double vRatio = 1.2;
};

} // namespace game::minigames
