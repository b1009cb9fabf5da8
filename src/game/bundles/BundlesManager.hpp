#pragma once

#include "game/Singleton.hpp"
#include "game/bundles/BundleList.hpp"
#include "runtime/core/Callback.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/storage/Store.hpp"

namespace runtime::assets {
class AssetManager;
}

namespace game::bundles {

class ArchiveDownload;
class SetCheck;
class ZipManager;

/// The art sets, which of them is selected, and the progress in each, kept in the store "bundles".
class BundlesManager : public Singleton<BundlesManager>, public runtime::core::Owner {
public:
    using Progress = runtime::core::Callback<double>;
    using Notice = runtime::core::Callback<>;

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
    /// Stores the campaign of the selected set, unless it is stored so already.
    void saveMapLevels(const std::vector<vo::LevelVO>& records);

    /// The chooser has shown its one-time note.
    bool infoPopUpSeen() const;
    void setInfoPopUpSeen(bool seen);

    /// `bundle` is one of `bundles`.
    void selectBundle(vo::BundleVO* bundle);
    void saveBundles();

    /// The two steps that bring a set to the device; start neither unless `processPhase` is idle. A step that fails
    /// shows an alert and calls `resetState`. A set whose archive is gone or damaged is then "not downloaded" again.
    void downloadBundle(vo::BundleVO* bundle, Progress onProgress, Notice onFinished, Notice resetState);
    void unpackBundle(vo::BundleVO* bundle, Progress onProgress, Notice onFinished, Notice resetState = {});
    /// Abandons the running step, which calls back no more.
    void closing();
    /// An unpacked set whose folder lacks a file it needs is "not downloaded" again, without its folder, so that it can
    /// be downloaded whole. Gives whether it was.
    bool forgetIfIncomplete(vo::BundleVO* bundle);
    /// The one way in which a set is found damaged, whether by the check after unpacking or when the game loads it:
    /// the alert, and the set is "not downloaded", stored so, without its folder or archive, so that the next tap
    /// downloads it whole. `fault` is logged.
    void setDamaged(vo::BundleVO* bundle, const std::string& fault);

private:
    friend Singleton;

    void init();
    /// Each tells whether the list now differs from the stored one.
    bool rebuildFromFile();
    bool forgetMissingFolders();
    /// What a kill may leave behind while a set is forgotten or downloaded: the files of sets that are not downloaded,
    /// and archives that no set waits for.
    void removeLeftovers() const;
    bool settleSelection();
    /// Writes the selected set anew and the others as they were last written, which saves making their texts. The
    /// whole list is made again when it has been stored otherwise since.
    void saveSelectedBundle();
    void writeList();

    // The two steps are in BundleSteps.cpp.
    bool beginStep(const char* phase, vo::BundleVO* bundle, Notice onFinished, Notice resetState);
    void onDownloaded(std::string& bytes);
    void saveArchive(const std::string& bytes);
    void onUnpacked();
    void onChecked(const std::string& fault);
    void onUnpackingFailed(const std::exception& error);
    void discardDamagedArchive(const std::string& reason);
    /// "Not downloaded", stored so, then without its folder or archive, which gives their room back.
    void forget(vo::BundleVO& bundle);
    void failDownload(const std::string& reason);
    void failStep(const std::string& alert);
    void endStep();

    struct Step {
        vo::BundleVO* bundle = nullptr;
        Progress onProgress;
        /// How far the unpacking had come when it last told; the check fills the rest.
        double unpacked = 0;
        Notice onFinished;
        Notice resetState;
        /// Owns the callbacks of the transfer and of the permission request.
        runtime::core::Owner waiting;
        runtime::core::Ref<ArchiveDownload> download;
        runtime::core::Ref<ZipManager> zip;
        runtime::core::Ref<SetCheck> check;
    };

    runtime::storage::Store store_{"bundles"};
    /// The list as it was last written: the text of each set, and the whole.
    std::vector<std::string> storedBundles_;
    std::string storedList_;
    Step step_;
};

} // namespace game::bundles
