#pragma once

#include "game/Prelude.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace game::bundles {

/// The first file that the art set in `folder` needs and lacks, by its path in the folder; empty when it has them
/// all. These are what a switch and a level load: the start-up picture, the scene data with at least one scene, and
/// for each scene its background, its items, its foreground when the scene data gives it one, and its thumbnail.
/// Only the scene data and the thumbnails' descriptions are read; of the rest it looks only whether they are there.
std::string missingFileOf(const std::filesystem::path& folder);

/// What is wrong with an art set's data folder as it has been loaded: the scene data must hold at least one scene, and
/// each scene must have its thumbnail. Empty when nothing is. A set whose files were damaged after its check shows it
/// here, where the game reads them.
std::string faultOfLoadedData(const AssetManager& data);

/// Checks a freshly unpacked art set whole: that it has every file it needs, and that each picture among them decodes
/// as a switch or a level will decode it. The pictures are decoded on the workers.
class SetCheck : public Object {
public:
    struct Listener {
        Callback<double> onProgress;
        /// What is wrong with the set, or an empty text when nothing is.
        Callback<const std::string&> onChecked;
    };

    void start(const std::filesystem::path& folder, Listener listener);
    /// Calls back no more.
    void stop() { endOwned(); }

private:
    void onDecoded(std::size_t picture, const std::string& error);

    Listener listener_;
    std::vector<std::filesystem::path> pictures_;
    std::vector<std::string> faults_;
    std::size_t decoded_ = 0;
};

} // namespace game::bundles
