/*
 * Lets the player choose a bundle and brings it into use. A tap enters a chain of download, unpack
 * and apply at the step that the bundle's status calls for, and each step starts the next when it
 * finishes. `tile_` is the tile being worked on, which shows the progress and names the bundle in
 * the tracked events, so it is set before any step runs. Closing fades the overlay out, but
 * `finish` waits for a running apply, and it calls back only if a bundle was applied or the
 * current one was tapped.
 */
#include "game/overlays/BundleSelectOverlay.hpp"

#include "game/bundles/BundleSwitch.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/overlays/AdDummy.hpp"
#include "game/overlays/BundlesInfoPopUp.hpp"
#include "game/ui/BundleThumb.hpp"
#include "game/ui/IconButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::overlays {
namespace {

using bundles::BundlesManager;
using bundles::BundleSwitch;
using ui::BundleThumb;
using vo::BundleVO;

constexpr int columns = 3;
// This only sets the tile height; a tenth bundle would start a fourth row.
constexpr int rows = 3;
constexpr double settleSeconds = 0.15;
constexpr double fadeSeconds = 0.7;

} // namespace

BundleSelectOverlay::BundleSelectOverlay(Callback<> afterSelecting) : onBundleSelected(std::move(afterSelecting)) {
    setup(static_cast<int>(hei * 0.04), true);
    addCloseButton({this, &BundleSelectOverlay::close});
    iconsLoaded ? buildTiles() : loadIcons();
    showNoteOnce();
    trackScreenView("bundlesSelect");
    enterGameScreen("level_select");
}

void BundleSelectOverlay::createContent() {
    moveBelow(
        utils::DrawUtils::createTitleLabel(contentLevel, 0, 0, wid, "Choose / Download New Game", 32 * scaleFactor),
        margin * 0.3);
    // With an alpha of 0 this band is invisible. It reserves the room, and its bounds are kept
    // because the tiles may come only after the icons have loaded.
    const auto placeholder = contentLevel->add<AdDummy>(wid, static_cast<int>(hei * 0.69), 0);
    placeholder->setY(nextY);
    tileArea_ = placeholder->bounds();
}

void BundleSelectOverlay::loadIcons() {
    AssetManager& icons = *bundlesManager->thumbsLoader;
    for (const BundleVO& bundle : bundlesManager->bundles)
        icons.enqueue(BundleVO::shippedFolder() / "icons" / (bundle.icon + '.' + bundle.icon_type));
    const auto onProgress = [this](double ratio) {
        // Progress is reported along the way too, and only the full ratio may build the tiles.
        if (ratio < 1)
            return;
        iconsLoaded = true;
        delayCall(settleSeconds, {this, &BundleSelectOverlay::buildTiles}).survivesStopAll();
    };
    icons.loadQueue({this, onProgress});
}

// With a width of 640, a margin of 20 and an area 662 high, the gap is 8, a tile is 192 by 211 and
// rows are 232 + 8 = 240 apart. The bundle with `idx` 4 then lies in column 1, row 1, at x = 20 +
// 200 = 220.
void BundleSelectOverlay::buildTiles() {
    const int gap = static_cast<int>(margin * 0.4);
    const int width = (wid - 2 * margin - columns * gap) / columns;
    const int height = static_cast<int>(tileArea_.height - margin - gap) / rows;
    const int pitch = static_cast<int>(height * 1.1) + gap;
    for (BundleVO& bundle : bundlesManager->bundles) {
        const Rect place(margin + bundle.idx % columns * (width + gap), tileArea_.y + bundle.idx / columns * pitch,
                         width, height);
        contentLevel->add<BundleThumb>(&bundle, place, Callback<BundleThumb*>(this, &BundleSelectOverlay::onSelected));
    }
}

void BundleSelectOverlay::showNoteOnce() {
    if (bundlesManager->infoPopUpSeen())
        return;
    add<BundlesInfoPopUp>();
    bundlesManager->setInfoPopUpSeen(true);
}

void BundleSelectOverlay::onSelected(BundleThumb* tile) {
    // The overlay is still on screen while it fades, or while an apply goes on, so taps have to be
    // turned away.
    if (closing_)
        return;
    const BundleVO* bundle = tile->bundleVO;
    if (bundle == bundlesManager->selectedBundle) {
        // The current bundle needs no work, but choosing it must still lead to the callback.
        bundleApplied = true;
        return close();
    }
    // One job at a time: the manager's phase covers its own work, and `applying` covers the
    // switch. A second job would replace `tile_` under the first.
    if (applying || bundlesManager->processPhase != BundlesManager::PHASE_IDLE)
        return;

    tile_ = tile;
    // This comes before the status is looked at, as the status picks the step to start with.
    bundlesManager->forgetIfIncomplete(tile->bundleVO);
    if (bundle->status == BundleVO::UNPACKED) {
        apply();
    } else if (bundle->status == BundleVO::DOWNLOADED) {
        record("bundle_unpacking");
        unpack();
    } else {
        record("bundle_downloading");
        download();
    }
}

void BundleSelectOverlay::download() {
    const auto onFinished = [this] {
        record("bundle_downloaded");
        unpack();
    };
    tile_->startDownloadProgress();
    // A failure only resets the tile, and the chain ends there until the next tap.
    bundlesManager->downloadBundle(tile_->bundleVO, {tile_.get(), &BundleThumb::showDownloadProgress},
                                   {this, onFinished}, {tile_.get(), &BundleThumb::resetState});
}

void BundleSelectOverlay::unpack() {
    const auto onFinished = [this] {
        tile_->drawThumb(true);
        record("bundle_unpacked");
        apply();
    };
    tile_->showUnpackingProgress(0.01);
    bundlesManager->unpackBundle(tile_->bundleVO, {tile_.get(), &BundleThumb::showUnpackingProgress},
                                 {this, onFinished}, {tile_.get(), &BundleThumb::resetState});
}

void BundleSelectOverlay::apply() {
    // Set before the switch starts, so that no other tile can be taken up meanwhile.
    applying = true;
    tile_->startApplyProgress();
    tile_->showApplyingProgress(0.03);
    switch_ = make<BundleSwitch>(tile_->bundleVO,
                                 BundleSwitch::Listener{.onProgress = {tile_.get(), &BundleThumb::showApplyingProgress},
                                                        .onApplied = {this, [this] { onApplyEnded(true); }},
                                                        .onStopped = {this, [this] { onApplyEnded(false); }},
                                                        .onDamaged = {this, &BundleSelectOverlay::onDamaged}});
    switch_->start();
}

void BundleSelectOverlay::onApplyEnded(bool applied) {
    if (applied) {
        bundleApplied = true;
        record("bundle_applied");
    }
    // A close during the apply has left `finish` out, so the end of the apply has to close once
    // more, even if nothing was applied.
    if (applied || closing_)
        close();
}

/// As after a damaged archive: the tile is back in its look, and its next tap downloads the set.
void BundleSelectOverlay::onDamaged() {
    applying = false;
    tile_->resetState();
    // The same holds here: an overlay that was only waiting for the apply can now go.
    if (closing_)
        close();
}

void BundleSelectOverlay::record(const char* eventName) const {
    trackEvent(eventName, tile_->bundleVO->id);
}

void BundleSelectOverlay::close() {
    closing_ = true;
    bundlesManager->closing();
    // `close` can run twice, so an earlier fade is dropped before the new one starts.
    stopTweensOf(this);
    Tween fade = tweenTo(this, fadeSeconds).alpha(0).ease(Ease::QuintOut).survivesStopAll();
    // An apply goes on. Until it ends, the chooser stays unseen and keeps the player from starting a level.
    if (!switch_ || !switch_->running())
        fade.onComplete({this, &BundleSelectOverlay::finish});
}

void BundleSelectOverlay::finish() {
    // The overlay is off the screen before the owner hears of the choice.
    removeFromParent();
    if (bundleApplied)
        onBundleSelected();
}

void BundleSelectOverlay::cleanUp() {
    bundlesManager->closing();
    // If the overlay is torn down during an apply, the switch is given up, as its listener refers
    // to this overlay and its tile.
    if (switch_)
        switch_->abandon();
    Overlay::cleanUp();
}

} // namespace game::overlays
