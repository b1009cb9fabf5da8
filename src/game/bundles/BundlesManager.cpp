/*
 * Holds the art sets with the player's progress in each and mirrors them in the store as one JSON
 * array. At the start the stored list is read, rebuilt if it breaks a rule, compared with the
 * folders on disk and saved if that changed it. Later the progress setters renew only the selected
 * set's text, while saveBundles renews them all. For this the texts in `storedBundles_` must stand
 * at the same places as their records in `bundles`.
 */
#include "game/bundles/BundlesManager.hpp"

#include "game/Root.hpp"
#include "game/bundles/SetFiles.hpp"
#include "game/utils/StoredValues.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/storage/Files.hpp"

#include <algorithm>

namespace game::bundles {
namespace {

using vo::BundleVO;

constexpr const char* listKey = "bundles_arr";
constexpr const char* noteSeenKey = "infoPopUpSeen";

void carryOver(const BundleVO& from, BundleVO& to) {
    // Progress goes over in any case, but the download state only between two sets that are both
    // not the default, whose state comes from the new list.
    if (!to.isDefault && !from.isDefault) {
        to.status = from.status;
        to.fileName = from.fileName;
    }
    to.selected = from.selected;
    to.playerMapLevel = from.playerMapLevel;
    to.levelsPlayed = from.levelsPlayed;
    to.levelsUnlocked = from.levelsUnlocked;
    to.mapLevels = from.mapLevels;
}

/// The game starts on the selected set, so that one's folder must still hold its scenes.
bool hasFolder(const BundleVO& bundle) {
    std::error_code ignored;
    return runtime::storage::isPlainFileName(bundle.id) && std::filesystem::is_directory(bundle.folder(), ignored) &&
           (!bundle.selected || std::filesystem::exists(bundle.folder() / SetFiles::sceneData, ignored));
}

} // namespace

void BundlesManager::init() {
    // A stored list always wins over the file, unless it is damaged.
    bundles = readStoredList(store_.get(listKey));
    // An empty list breaks a rule too, so a first start also comes through here.
    bool changed = !faultOf(bundles).empty() && rebuildFromFile();
    // With |= the call is made even when `changed` is already true, which || would skip. Folders
    // come before the selection, because only a set that is still UNPACKED may stay selected.
    changed |= forgetMissingFolders();
    changed |= settleSelection();
    for (BundleVO& bundle : bundles)
        if (bundle.status == BundleVO::UNPACKED)
            bundle.unpackFolder = bundle.folder(); // the application or the home folder may have moved
    if (changed)
        saveBundles();
    // Deletes by status, and so runs after the corrected statuses have been saved.
    removeLeftovers();

    singleGame = bundles.size() == 1;
    thumbsLoader = make<AssetManager>();
}

bool BundlesManager::rebuildFromFile() {
    if (!bundles.empty())
        log("The stored list of art sets is rebuilt: " + faultOf(bundles));
    // Keeps the old records at hand, since their progress is still to be carried over.
    const BundleList damaged = std::exchange(bundles, readListFile());
    if (bundles.empty()) {
        bundles = builtInList();
        return false; // not stored, so that the file is looked for again at the next start
    }
    for (BundleVO& bundle : bundles) {
        auto old = std::ranges::find(damaged, bundle.id, &BundleVO::id);
        // A default set whose id has changed still takes over the progress of the old default.
        // Other sets are matched by id alone.
        if (old == damaged.end() && bundle.isDefault)
            old = std::ranges::find(damaged, true, &BundleVO::isDefault);
        if (old != damaged.end())
            carryOver(*old, bundle);
    }
    return true;
}

bool BundlesManager::forgetMissingFolders() {
    bool changed = false;
    for (BundleVO& bundle : bundles) {
        if (bundle.isDefault || bundle.status != BundleVO::UNPACKED || hasFolder(bundle))
            continue;
        log("The folder of the art set " + bundle.id + " is gone");
        bundle.markNotDownloaded();
        changed = true;
    }
    return changed;
}

bool BundlesManager::settleSelection() {
    // Dereferenced without a test, which rests on the rule that a list has exactly one default
    // set.
    selectedBundle = &*std::ranges::find(bundles, true, &BundleVO::isDefault);
    // If several sets are marked, the last unpacked one wins, and the loop below clears the
    // others.
    for (BundleVO& bundle : bundles)
        if (bundle.selected && bundle.status == BundleVO::UNPACKED)
            selectedBundle = &bundle;

    bool changed = false;
    for (BundleVO& bundle : bundles) {
        const bool selected = &bundle == selectedBundle;
        changed |= std::exchange(bundle.selected, selected) != selected;
    }
    return changed;
}

void BundlesManager::setLevelsUnlocked(int count) {
    selectedBundle->levelsUnlocked = count;
    saveSelectedBundle();
}

void BundlesManager::setLevelsPlayed(int count) {
    selectedBundle->levelsPlayed = count;
    saveSelectedBundle();
}

void BundlesManager::setPlayerMapLevel(int level) {
    selectedBundle->playerMapLevel = level;
    saveSelectedBundle();
}

void BundlesManager::saveMapLevels(const std::vector<vo::LevelVO>& records) {
    // Equal records are not enough to skip the write: this instance must also have written the
    // list before, and the store must still hold that very text.
    if (selectedBundle->mapLevels == records && !storedList_.empty() && store_.text(listKey) == storedList_)
        return;
    selectedBundle->mapLevels = records;
    saveSelectedBundle();
}

bool BundlesManager::infoPopUpSeen() const {
    return utils::storedAs<bool>(store_.get(noteSeenKey)).value_or(false);
}

void BundlesManager::setInfoPopUpSeen(bool seen) {
    store_.set(noteSeenKey, seen);
}

void BundlesManager::selectBundle(BundleVO* bundle) {
    selectedBundle = bundle;
    Root::inst->selectedBundle = bundle;
    for (BundleVO& other : bundles)
        other.selected = other.id == bundle->id;
    saveBundles();
    processPhase = PHASE_IDLE;
}

void BundlesManager::saveBundles() {
    storedBundles_.clear();
    for (const BundleVO& bundle : bundles)
        storedBundles_.push_back(bundle.storedText());
    writeList();
}

void BundlesManager::saveSelectedBundle() {
    // Before the first write `storedBundles_` is empty, so the sizes differ and the whole list is
    // made.
    if (storedBundles_.size() != bundles.size() || store_.text(listKey) != storedList_)
        return saveBundles();
    // `selectedBundle` points into `bundles`, so the difference is its index: 2 for the third
    // record.
    storedBundles_[selectedBundle - bundles.data()] = selectedBundle->storedText();
    writeList();
}

void BundlesManager::writeList() {
    storedList_ = "[";
    for (const std::string& bundle : storedBundles_)
        storedList_.append(bundle).append(",");
    // Two texts a and b give "[a,b," here, which loses its last comma and becomes "[a,b]". An
    // empty list has no comma to lose and becomes "[]".
    if (storedList_.size() > 1)
        storedList_.pop_back();
    storedList_ += "]";
    store_.setText(listKey, storedList_);
}

} // namespace game::bundles
