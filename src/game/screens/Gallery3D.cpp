/*
 * Steps through the scenes in a cycle of load, slide in, slide out and release. `loadPicture`
 * starts the background and its depth map together, and `pictureIn` follows once both are
 * complete. A swipe or an arrow calls `pictureOut`, after which `onPictureGone` frees the picture,
 * moves `index_` and loads again. `showing_` guards the cycle: it is true only from the start of a
 * slide in to the next step.
 */
#include "game/screens/Gallery3D.hpp"

#include "game/Root.hpp"
#include "game/bundles/SetFiles.hpp"
#include "game/bundles/SetLayout.hpp"
#include "game/overlays/GalleryInstructionsOverlay.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/screens/Wallpapers.hpp"
#include "game/ui/GalleryBar.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/utils/DisplayUtils.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/Map3DLoader.hpp"
#include "game/utils/executeAfterFrames.hpp"
#include "game/utils/fx/Gallery3DParticle.hpp"
#include "game/vo/SceneData.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/motion/FrameScheduler.hpp"

#include <algorithm>

namespace game::screens {

namespace {

constexpr int speckCount = 50;
/// In seconds.
constexpr double fullBarShown = 0.15;
constexpr double slideDuration = 0.8;

Tween slide(Node* node, double x) {
    return tweenTo(node, slideDuration).x(x).ease(Ease::QuintOut).survivesStopAll();
}

} // namespace

// `count_` is at least 1, so the remainders taken with it never divide by zero. In the limited
// mode the gallery opens on the selected wallpaper, otherwise on the first scene.
Gallery3D::Gallery3D()
    : limited_(Wallpapers::galleryLockedToWallpapers), count_(std::max(rootInst->num_levels, 1)),
      index_(limited_ ? Wallpapers::selectedWallpaper % count_ : 0),
      mapLoader_(make<utils::Map3DLoader>(
          Callback<double>{this, [this](double ratio) { onLoadProgress(mapProgress_, ratio); }})) {
    createLayers();
    // A swipe to the right goes back to the previous picture, one to the left goes on.
    listenForSwipes(this, {this, [this](Swipe swipe) { pictureOut(swipe.offset.x > 0); }});
    loadPicture();

    trackScreenView("gallery3D");
    if (!storage->galleryHintSeen() && !debugMode)
        add<overlays::GalleryInstructionsOverlay>();
    enterGameScreen(platform::PlatformWrapper::GAMESTATE_3DGALLERY);
    createSpecks();
}

void Gallery3D::createLayers() {
    rootInst->clearBG();
    add<Quad>(wid, hei, 0x000000);
    holder_ = add<Sprite>();
    overlayLayer_ = add<Sprite>();
    bar_ = overlayLayer_->add<ui::GalleryBar>(margin, count_,
                                              ui::GalleryBar::Actions{.previous = {this, [this] { pictureOut(true); }},
                                                                      .next = {this, [this] { pictureOut(false); }},
                                                                      .menu = {this, &Gallery3D::onMenuPressed}});
    progressBar_ = overlayLayer_->add<ui::ProgressBar>(static_cast<int>(0.8 * wid), static_cast<int>(0.02 * hei));
    progressBar_->setPosition(std::trunc(0.1 * wid), halfHei);
}

void Gallery3D::createSpecks() {
    // Made without a parent; `pictureIn` puts it on the screen. It stays outside `holder_`, so the
    // specks outlive each picture that `releasePicture` removes.
    specksLayer_ = make<Sprite>();
    for (int i = 0; i < speckCount; ++i)
        specks_.push_back(specksLayer_->add<utils::fx::Gallery3DParticle>());
    scheduler().add(this).survivesStopAll();
}

void Gallery3D::advanceTime(double seconds) {
    for (const auto& speck : specks_)
        speck->update(seconds, mapLoader_->xDisplace, mapLoader_->yDisplace);
}

void Gallery3D::onMenuPressed() {
    rootInst->showInterstitialAd = false;
    loadPageByID(limited_ ? "wallpapers" : "mainMenu");
}

std::string Gallery3D::pictureName() const {
    return vo::SceneData::backgroundName(index_);
}

void Gallery3D::loadPicture() {
    progressBar_->setRatio(0);
    progressBar_->setVisible(true);

    assetsManager->enqueue(gameFolder / bundles::SetLayout::pathsOf(index_).background);
    loading_ = assetsManager->loadQueue({this, [this](double ratio) { onLoadProgress(pictureProgress_, ratio); }});
    mapLoader_->loadFile(gameFolder / bundles::SetFiles::depthMap(index_));
    pictureProgress_ = 0;
    // Without a depth map its half counts as done, so the picture alone completes the load. With
    // the picture at 0.5 the bar then stands at (0.5 + 1) / 2 = 0.75.
    mapProgress_ = mapLoader_->fileExist ? 0 : 1;
}

// `part` refers to `pictureProgress_` or `mapProgress_`, so the two loads may report in any order.
// Whichever completes last brings the picture in.
void Gallery3D::onLoadProgress(double& part, double ratio) {
    part = ratio;
    progressBar_->setRatio((pictureProgress_ + mapProgress_) / 2);
    if (pictureProgress_ == 1 && mapProgress_ == 1)
        delayCall(fullBarShown, {this, &Gallery3D::pictureIn}).survivesStopAll();
}

void Gallery3D::pictureIn() {
    progressBar_->setVisible(false);
    // Set before the slide begins, so the player can move on while the picture is still arriving.
    showing_ = true;
    bar_->showIndex(index_);

    holder_->add<Image>(assetsManager->getTexture(pictureName()));
    // The holder still has the place and scale of the last picture, which would distort the
    // fitting of this one.
    holder_->setPosition(0, 0);
    holder_->setScale(1);
    utils::DisplayUtils::resizeToFill(holder_, Rect(0, 0, wid, hei));
    const double restX = holder_->x();
    // Starts one screen width from its resting place: on the left when going back, on the right
    // when going on. The depth effect is added only once the slide is complete.
    holder_->moveBy(isNext ? -wid : wid, 0);
    slide(holder_, restX).onComplete({this, [this] {
                                          mapLoader_->addDisplacement(mapLoader_->getMapTexture(holder_), holder_);
                                      }});

    addChild(specksLayer_);
    // Ends the last slide and fade, which would otherwise compete with the new ones for position
    // and alpha.
    stopTweensOf(specksLayer_);
    specksLayer_->setX(holder_->x());
    specksLayer_->setAlpha(0);
    slide(specksLayer_, 0);
    tweenTo(specksLayer_, 4).alpha(1).delay(1.5);
}

void Gallery3D::pictureOut(bool backwards) {
    // Clears the flag and reads it in one step, so further swipes are ignored until the next
    // picture comes in.
    if (!std::exchange(showing_, false))
        return;
    isNext = backwards;
    stopTweensOf(holder_);
    holder_->setFilter(nullptr);
    mapLoader_->pause();

    // A picture that is still sliding in has further to go than its own width.
    const double way = backwards ? holder_->width() : -holder_->width();
    // The target is the centred position plus one picture width. For a screen of 1000 and a
    // picture of 1400, rest is -200: going back ends at 1200, going on at -1600, both out of
    // sight.
    slide(holder_, (wid - holder_->width()) / 2 + way).onComplete({this, &Gallery3D::onPictureGone});
    slide(specksLayer_, way);
}

void Gallery3D::onPictureGone() {
    // Must come before `index_` changes, because the texture to remove is named after the present
    // index.
    releasePicture();
    do
        index_ = (index_ + (isNext ? count_ - 1 : 1)) % count_;
    while (!isAllowed(index_));
    executeAfterFrames({this, &Gallery3D::loadPicture});
}

bool Gallery3D::isAllowed(int index) const {
    return !limited_ || index == Wallpapers::selectedWallpaper % count_ || Wallpapers::isUnlocked(index);
}

void Gallery3D::releasePicture() {
    // Cancelled first, since the page may be left in the middle of a load, whose progress should
    // no longer reach this screen.
    loading_.cancel();
    mapLoader_->clean();
    assetsManager->removeTexture(pictureName());
    holder_->removeChildren(true);
}

void Gallery3D::cleanUp() {
    mapLoader_->stop3D();
    releasePicture();
    MenuScreen::cleanUp();
    endOwned();
}

} // namespace game::screens
