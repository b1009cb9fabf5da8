/*
 * Loads an art set's start-up picture and then its data, and hands both to the running game in one
 * call. Until then they wait in `picture_` and `data_`, apart from the engine's assets, and only
 * the menu sound has been touched. Every failure passes through abandon, which drops them and
 * brings the sound back, before the listener is told.
 */
#include "game/bundles/BundleSwitch.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/bundles/BundleContents.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/bundles/SetFiles.hpp"
#include "game/ui/SoundManager.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <pugixml.hpp>

namespace game::bundles {
namespace {

/// Of the progress; the data takes the rest.
constexpr double pictureShare = 0.5;
constexpr double settleSeconds = 0.15;

} // namespace

void BundleSwitch::start() {
    // Set before the first test, since stop relies on abandon, which does nothing unless a switch
    // is running.
    running_ = true;
    const std::filesystem::path file = bundle_->folder() / SetFiles::startupPicture;
    if (std::error_code ignored; !std::filesystem::exists(file, ignored))
        return stop("BG file doesn't exist :\n" + file.string());
    runtime::assets::loadPicture(file, {this, &BundleSwitch::onPictureDecoded});
    ui::SoundManager::getInstance()->stopMenuSound();
}

void BundleSwitch::abandon() {
    if (!std::exchange(running_, false))
        return;
    endOwned();
    picture_ = {};
    data_ = nullptr;
    if (ui::SoundManager::getInstance()->MUSIC_ON)
        ui::SoundManager::getInstance()->playMenuSound();
}

void BundleSwitch::onPictureDecoded(Bitmap& picture) {
    if (picture.empty())
        return stop("BG file can't be read :\n" + (bundle_->folder() / SetFiles::startupPicture).string());
    picture_ = std::move(picture);
    listener_.onProgress(pictureShare);
    data_ = make<AssetManager>();
    data_->enqueue(bundle_->folder() / SetFiles::dataFolder);
    data_->loadQueue({this, &BundleSwitch::onDataProgress});
}

void BundleSwitch::onDataProgress(double ratio) {
    // The data fills the second half: a ratio of 0.4 gives 0.5 + 0.4 * 0.5 = 0.7.
    listener_.onProgress(pictureShare + ratio * (1 - pictureShare));
    if (ratio < 1)
        return;
    const std::string fault = faultOfLoadedData(*data_);
    if (fault.empty()) {
        // `running_` stays true during the pause, so abandon can still prevent the takeover.
        delayCall(settleSeconds, {this, &BundleSwitch::takeOver}).survivesStopAll();
    } else if (bundle_->isDefault) {
        stop("Selected game has no scenes :\n" + bundle_->folder().string());
    } else {
        // Lets go of the loaded data before setDamaged deletes the folder it came from.
        abandon();
        BundlesManager::getInstance()->setDamaged(bundle_, fault);
        listener_.onDamaged();
    }
}

void BundleSwitch::takeOver() {
    running_ = false;
    Engine& engine = *Engine::inst;
    // Needs the old `gameFolder`, so it must precede useGameFolder. It also precedes addAll,
    // because the sets share asset names such as "sceneData".
    engine.assets->unloadFolder(engine.gameFolder / SetFiles::dataFolder);
    engine.assets->addAll(*std::exchange(data_, nullptr));
    engine.useGameFolder(bundle_->folder());
    ui::SoundManager::getInstance()->playMenuMusic(true);

    BundlesManager::getInstance()->selectBundle(bundle_);
    Config::inst->applyTheme(bundle_);

    Root& root = *Root::inst;
    root.applyBg(std::move(picture_));
    // Read from the assets just added, and before the calls below bring the levels up to date.
    root.story_xml = engine.assets->getXml("story");
    root.updateLevels();
    root.initMapLevels();
    root.getNumLevels();
    listener_.onApplied();
}

void BundleSwitch::stop(const std::string& alert) {
    abandon();
    Root::inst->showAlert(alert);
    listener_.onStopped();
}

} // namespace game::bundles
