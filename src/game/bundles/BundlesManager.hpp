#pragma once

#include "game/Singleton.hpp"
#include "game/bundles/BundleList.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/storage/Store.hpp"

namespace runtime::assets {
class AssetManager;
}

namespace game::bundles {

/// The art sets, which of them is selected, and the progress in each, kept in the store "bundles".
class BundlesManager : public Singleton<BundlesManager>, public runtime::core::Owner {
public:
    static constexpr const char* PHASE_IDLE = "idle";
    static constexpr const char* PHASE_DOWNLOADING = "downloading";
    static constexpr const char* PHASE_UNPACKING = "unpacking";

    /// Never resized once the instance exists, so pointers to its records stay good.
    BundleList bundles;
    vo::BundleVO* selectedBundle = nullptr;
    /// With one art set, progress is in the main store and the colours come from config.xml.
    bool singleGame = false;
    /// Holds the icons of the art sets, once the chooser has loaded them.
    runtime::core::Ref<runtime::assets::AssetManager> thumbsLoader;
    std::string processPhase = PHASE_IDLE;

    /// Progress in the selected art set. The setters store it.
    int levelsUnlocked() const { return selectedBundle->levelsUnlocked; }
    int levelsPlayed() const { return selectedBundle->levelsPlayed; }
    int playerMapLevel() const { return selectedBundle->playerMapLevel; }
    void setLevelsUnlocked(int count);
    void setLevelsPlayed(int count);
    void setPlayerMapLevel(int level);

    /// The chooser has shown its one-time note.
    bool infoPopUpSeen() const;
    void setInfoPopUpSeen(bool seen);

    /// `bundle` is one of `bundles`.
    void selectBundle(vo::BundleVO* bundle);
    void saveBundles();

private:
    friend Singleton;

    void init();
    /// Each tells whether the list now differs from the stored one.
    bool rebuildFromFile();
    bool forgetMissingFolders();
    bool settleSelection();

    runtime::storage::Store store_{"bundles"};
};

} // namespace game::bundles
