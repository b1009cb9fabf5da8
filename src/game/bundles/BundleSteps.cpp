/*
 * Runs the download and the unpacking of one art set as chains of callbacks that share `step_`. A
 * download asks for storage permission if it must, writes the archive and marks the set
 * DOWNLOADED; unpacking fills the set's folder, has its contents checked and marks the set
 * UNPACKED. A new step first abandons the one before it. A step that is not abandoned ends in
 * either `onFinished` or `resetState`, and the phase is idle again before either is called.
 */
#include "game/bundles/BundlesManager.hpp"

#include "game/Root.hpp"
#include "game/bundles/ArchiveDownload.hpp"
#include "game/bundles/BundleContents.hpp"
#include "game/bundles/ZipManager.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/host/System.hpp"
#include "runtime/storage/Files.hpp"

namespace game::bundles {
namespace {

namespace fs = std::filesystem;
using runtime::storage::isPlainFileName;
using vo::BundleVO;

constexpr const char* downloadAlert = "Selected game could not be loaded, server might be down or internet connection "
                                      "was interupted. Please try again later.";
constexpr const char* permissionAlert = "Can't continue without permissions to access to storage.";

/// The system's reason, such as "No space left on device", without the file's path, which is logged.
std::string writeAlert(const std::exception& error) {
    const auto* refused = dynamic_cast<const std::system_error*>(&error);
    return "IO ERROR " + (refused ? refused->code().message() : error.what());
}

fs::path temporaryFolder() {
    return Folders::current().documents / "temp_games_bundles";
}

fs::path archiveOf(const BundleVO& bundle) {
    return temporaryFolder() / bundle.archiveName();
}

} // namespace

void BundlesManager::downloadBundle(BundleVO* bundle, Progress onProgress, Notice onFinished, Notice resetState) {
    if (!beginStep(PHASE_DOWNLOADING, bundle, std::move(onFinished), std::move(resetState)))
        return;
    step_.download = make<ArchiveDownload>(bundle->downloadUrl(), bundle->fileSize,
                                           ArchiveDownload::Listener{std::move(onProgress),
                                                                     {this, &BundlesManager::onDownloaded},
                                                                     {this, &BundlesManager::failDownload}});
}

void BundlesManager::unpackBundle(BundleVO* bundle, Progress onProgress, Notice onFinished, Notice resetState) {
    if (!beginStep(PHASE_UNPACKING, bundle, std::move(onFinished), std::move(resetState)))
        return;
    bundle->unpackFolder = bundle->folder();
    step_.onProgress = std::move(onProgress);
    step_.unpacked = 0;
    // Keeps the ratio while passing it on, because the check fills what is left. If unpacking last
    // told 0.8, a check that is half done gives 0.8 + 0.5 * 0.2 = 0.9.
    const auto onEntries = [this](double ratio) { step_.onProgress(step_.unpacked = ratio); };
    step_.zip = make<ZipManager>();
    step_.zip->onError = {this, &BundlesManager::onUnpackingFailed};
    step_.zip->unzipDirectory(archiveOf(*bundle), bundle->folder(), {this, &BundlesManager::onUnpacked}, false,
                              {this, onEntries});
}

// Changes neither the set's status nor its files and calls no listener. The references are kept
// after a step ends, so the objects stopped here may have finished long ago.
void BundlesManager::closing() {
    // Drops an open permission request, whose answer would otherwise save the archive of an
    // abandoned step.
    step_.waiting.endOwned();
    if (step_.download)
        step_.download->stop();
    if (step_.zip)
        step_.zip->stop();
    if (step_.check)
        step_.check->stop();
    processPhase = PHASE_IDLE;
}

/// False when the set is refused: its id and its archive's name become paths.
bool BundlesManager::beginStep(const char* phase, BundleVO* bundle, Notice onFinished, Notice resetState) {
    // Must come before the fields change: callbacks of the old step read `step_` and would act on
    // the new set.
    closing();
    processPhase = phase;
    step_.bundle = bundle;
    step_.onFinished = std::move(onFinished);
    step_.resetState = std::move(resetState);
    const bool plain = isPlainFileName(bundle->id) && isPlainFileName(bundle->archiveName());
    // Tested only now because failDownload needs the set and `resetState` in place. The caller
    // just returns, as the failure has been reported by then.
    if (!plain)
        failDownload("its id or its archive's name is not a plain file name");
    return plain;
}

void BundlesManager::onDownloaded(std::string& bytes) {
    auto& system = runtime::host::System::current();
    if (system.hasStoragePermission())
        return saveArchive(bytes);
    // The answer may come long after this call, so the archive moves into the callback instead of
    // being referred to. When permission is there already, the bytes are written without this
    // detour.
    const auto onAnswer = [this, archive = std::move(bytes)](bool granted) {
        granted ? saveArchive(archive) : failStep(permissionAlert);
    };
    system.requestStoragePermission({&step_.waiting, onAnswer});
}

void BundlesManager::saveArchive(const std::string& bytes) {
    BundleVO& bundle = *step_.bundle;
    try {
        runtime::storage::writeAtomically(archiveOf(bundle), bytes);
    } catch (const std::system_error& error) {
        log("The archive of " + bundle.id + " could not be saved: " + error.what());
        return failStep(writeAlert(error));
    }
    // Set only after the write has succeeded, so a set stored as DOWNLOADED had its archive in
    // place.
    bundle.status = BundleVO::DOWNLOADED;
    bundle.fileName = bundle.archiveName();
    saveBundles();
    // Idle before the call, so that `onFinished` may start the unpacking at once.
    processPhase = PHASE_IDLE;
    step_.onFinished();
}

bool BundlesManager::forgetIfIncomplete(BundleVO* bundle) {
    // The default set is never forgotten. The id is tested because the folder made from it is
    // deleted with all it holds.
    if (bundle->isDefault || bundle->status != BundleVO::UNPACKED || !isPlainFileName(bundle->id))
        return false;
    const std::string missing = missingFileOf(bundle->folder());
    if (missing.empty())
        return false;
    log("The art set " + bundle->id + " lacks " + missing + " and is downloaded again");
    forget(*bundle);
    return true;
}

void BundlesManager::onUnpacked() {
    // An archive can be read to its end and still lack what the set needs, or hold a picture that is cut short.
    const auto onPictures = [this](double ratio) { step_.onProgress(step_.unpacked + ratio * (1 - step_.unpacked)); };
    step_.check = make<SetCheck>();
    step_.check->start(step_.bundle->folder(),
                       {.onProgress = {this, onPictures}, .onChecked = {this, &BundlesManager::onChecked}});
}

void BundlesManager::onChecked(const std::string& fault) {
    // By now the files are unpacked, so a fault also has to clear the folder, which setDamaged
    // does through forget.
    if (!fault.empty())
        return discardDamagedArchive(fault);
    // Stored before the archive goes, so that a kill in between costs no second download.
    step_.bundle->status = BundleVO::UNPACKED;
    saveBundles();
    std::error_code ignored;
    fs::remove_all(temporaryFolder(), ignored);
    processPhase = PHASE_IDLE;
    step_.onFinished();
}

/// Whatever the disk refused, the set gives back the room it took, so that the next tap can start afresh.
void BundlesManager::onUnpackingFailed(const std::exception& error) {
    // A ZipError blames the archive, so the player gets the general download alert. Other errors,
    // such as a full disk, show the system's reason. The archive goes in both cases.
    if (dynamic_cast<const runtime::storage::ZipError*>(&error))
        return discardDamagedArchive(error.what());
    log("The art set " + step_.bundle->id + " could not be unpacked: " + error.what());
    forget(*step_.bundle);
    failStep(writeAlert(error));
}

void BundlesManager::discardDamagedArchive(const std::string& reason) {
    setDamaged(step_.bundle, reason);
    // Not failStep, which would show a second alert after the one from setDamaged.
    endStep();
}

// Takes the set as a parameter and leaves `step_` and the phase alone, because BundleSwitch calls
// it too, when no step need be running.
void BundlesManager::setDamaged(BundleVO* bundle, const std::string& fault) {
    log("The art set " + bundle->id + " is damaged: " + fault);
    forget(*bundle);
    Root::inst->showAlert(downloadAlert);
}

/// Stored first: a kill before the files are gone leaves a set that is not downloaded, whose files the next start
/// removes.
void BundlesManager::forget(BundleVO& bundle) {
    bundle.markNotDownloaded();
    saveBundles();
    std::error_code ignored;
    fs::remove(archiveOf(bundle), ignored);
    // remove, unlike remove_all, fails on a folder that is not empty, which spares the archives of
    // other sets.
    fs::remove(temporaryFolder(), ignored); // when it holds nothing else
    fs::remove_all(bundle.folder(), ignored);
}

void BundlesManager::removeLeftovers() const {
    std::error_code ignored;
    bool archiveWaits = false;
    for (const BundleVO& bundle : bundles) {
        // An id that is no plain file name could lead the deletion below to another folder.
        if (bundle.isDefault || !isPlainFileName(bundle.id))
            continue;
        // One waiting set is enough to keep the temporary folder: with one set DOWNLOADED and
        // another NOT_DOWNLOADED, the second loses its own folder but the archives stay.
        archiveWaits |= bundle.status == BundleVO::DOWNLOADED;
        if (bundle.status == BundleVO::NOT_DOWNLOADED)
            fs::remove_all(bundle.folder(), ignored);
    }
    if (!archiveWaits)
        fs::remove_all(temporaryFolder(), ignored);
}

void BundlesManager::failDownload(const std::string& reason) {
    log("The art set " + step_.bundle->id + " could not be loaded: " + reason);
    failStep(downloadAlert);
}

void BundlesManager::failStep(const std::string& alert) {
    Root::inst->showAlert(alert);
    endStep();
}

void BundlesManager::endStep() {
    // Idle first, so that `resetState` finds the manager ready for a new step.
    processPhase = PHASE_IDLE;
    step_.resetState();
}

} // namespace game::bundles
