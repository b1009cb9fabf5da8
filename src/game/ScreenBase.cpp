/*
 * Wires a screen to the stage and the application, and turns input into a tilt. The constructor
 * registers the listeners, and each private handler does the base's own work around a virtual hook
 * that a derived screen fills in. For the tilt, `init3D` picks the pointer or the accelerometer as
 * the source. The source writes only the target angles `xRot` and `yRot`, while a frame listener
 * calls `applyRotation`, where a screen can ease its layer towards them. Leaving the stage ends
 * the application listeners first and then runs `cleanUp`.
 */
#include "game/ScreenBase.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/bundles/BundlesManager.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/AcceleratorWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/core/Lifecycle.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/TouchEvent.hpp"

#include <algorithm>

namespace game {
namespace {

using platform::PlatformWrapper;

constexpr double topRightButtonSize = 42;
/// In radians.
constexpr double tiltFieldOfView = 0.8;
// Also in radians, about 11.5 degrees: the clamp for accelerometer readings, and the angle that
// the pointer gives at the screen's edge.
constexpr double greatestTilt = 0.2;

} // namespace

// Members initialise in the order of their declaration, not of this list, so `main`, `rootInst`,
// `config` and `storage` must stay declared ahead of the members that are read through them.
ScreenBase::ScreenBase()
    : debugMode(Root::inst->debugMode), useCoins(Engine::isFreeGame), main(Engine::inst),
      bundlesManager(bundles::BundlesManager::getInstance()), onDesktop(Engine::onDesktop), appDir(main->appDir),
      gameFolder(main->gameFolder), platform(PlatformWrapper::getInstance()), wid(main->wid), hei(main->hei),
      rootInst(Root::inst), scaleFactor(Engine::SCALE), useTorvale(PlatformWrapper::useTorvale),
      config(Config::getInstance()), singleGame(bundlesManager->singleGame), sound_mgr(ui::SoundManager::getInstance()),
      torv(rootInst->torv), assetsManager(Root::assets), storage(utils::LocalStorage::getInstance()),
      userTorvOptIn(storage->torvaleOptIn()), showPlatformAds(main->showPlatformAds),
      gameInsideConfigurator(main->gameInsideConfigurator), onIOS(Engine::isIOS || onDesktop),
      levelsMapMode(config->levelsMapMode) {
    on(Event::addedToStage, {this, &ScreenBase::onArrived});
    on(Event::removedFromStage, {&attachment_, [this] { onRemovedFromStage(); }});
    Lifecycle::current().deactivated.connect({&attachment_, [this] { onDeactivated(); }});
    Lifecycle::current().activated.connect({&attachment_, [this] { onActivated(); }});
    main->on(Engine::DISCONNECTED, {&attachment_, [this] { onConnectionLost(); }});
}

// The tilt is set up before the screen builds itself, so with `use3D` set in the constructor,
// `offset3DTransformClip` runs ahead of `onAddedToStage`.
void ScreenBase::onArrived() {
    if (use3D)
        init3D();
    onAddedToStage();
}

// Stops only the frame steps. The target angles stay, and `onActivated` resumes from them without
// another `init3D`.
void ScreenBase::onDeactivated() {
    turning_.cancel();
    onAppSuspended();
}

void ScreenBase::onActivated() {
    if (use3D)
        startTurning();
    onAppResumed();
}

void ScreenBase::onConnectionLost() {
    log("DISCONNECCTEEED EVENT OCCURED!");
    onDisconnected();
}

void ScreenBase::onRemovedFromStage() {
    // Comes first so that a later activation cannot start the turning again on a screen that has
    // left.
    attachment_.endOwned();
    cleanUp();
}

void ScreenBase::cleanUp() {
    if (use3D && acc)
        acc->stop();
    turning_.cancel();
    hovering_.cancel();
}

Ref<ui::IconButton> ScreenBase::makeTopRightButton(const std::string& icon, Callback<> callback) {
    const int size = static_cast<int>(topRightButtonSize * Engine::SCALE);
    const auto button = make<ui::IconButton>(size, icon, std::move(callback));
    const Rect room = ScreenFit::safeRoom();
    // At a scale of 1 on a stage 480 wide, the size is 42 and x is 480 - 52.5, cut to 427. The y
    // offset is an integer division: 42 / 4 gives 10.
    button->setPosition(std::trunc(room.right() - size * 1.25), room.y + size / 4);
    button->setName(closeButtonName);
    return button;
}

Ref<ui::IconButton> ScreenBase::getBackButton(Callback<> callback) {
    return makeTopRightButton(ui::icons::angleLeft, std::move(callback));
}

ui::IconButton* ScreenBase::addTopRightIconButton(const std::string& icon, Callback<> callback) {
    const auto button = makeTopRightButton(icon, std::move(callback));
    addChild(button);
    return button;
}

ui::IconButton* ScreenBase::addCloseButton(Callback<> callback) {
    return addTopRightIconButton(ui::icons::circledCross, std::move(callback));
}

ui::IconButton* ScreenBase::addBackButton(Callback<> callback) {
    return addTopRightIconButton(ui::icons::angleLeft, std::move(callback));
}

void ScreenBase::trackScreenView(const std::string& eventName) const {
    platform->trackScreenView(eventName);
}

void ScreenBase::trackEvent(const std::string& eventName, const std::string& valueName, int valueData) const {
    platform->trackEvent(eventName, valueName, valueData);
}

void ScreenBase::enterGameScreen(const std::string& screenName, bool showOverlays) const {
    // Asks `main` at the time of the call, not the copy that this screen took at construction.
    if (main->showPlatformAds)
        platform->enterGameScreen(screenName, showOverlays);
}

void ScreenBase::loadPageByID(const std::string& pageID) const {
    rootInst->loadPageByID(pageID);
}

void ScreenBase::showOfflineMessage() const {
    rootInst->showOfflineMessage();
}

void ScreenBase::init3D(int accReqInterval) {
    Stage::current().setFieldOfView(tiltFieldOfView);
    // Also covers a screen that calls this itself: resuming and `cleanUp` both look at this flag.
    use3D = true;
    offset3DTransformClip();
    acc = utils::AcceleratorWrapper::getInstance();
    mouseInputMode = acc->muted;
    hovering_.cancel();
    if (mouseInputMode)
        hovering_ = listenForTouches(this, {this, &ScreenBase::updateViaMouse});
    else
        acc->start({this, &ScreenBase::updateViaAcc}, accReqInterval);
    startTurning();
}

void ScreenBase::startTurning() {
    // Cancelling first keeps a single frame listener, however often this is called; a second would
    // double the speed of the easing.
    turning_.cancel();
    turning_ = on(Event::enterFrame, {this, &ScreenBase::applyRotation});
}

void ScreenBase::updateViaMouse(TouchEvent& touchEvent) {
    const Touch* pointer = touchEvent.getTouch(this, TouchPhase::Hover);
    if (!pointer)
        return;
    // Maps 0 to `wid` onto -0.2 to 0.2, with 0 in the middle. The vertical axis is flipped, so the
    // top edge gives 0.2 and the bottom -0.2. Without a hovering pointer the last angles stand.
    yRot = -greatestTilt + pointer->position.x / wid * 2 * greatestTilt;
    xRot = -greatestTilt + (1 - pointer->position.y / hei) * 2 * greatestTilt;
}

void ScreenBase::updateViaAcc(double x, double y) {
    xRot = std::clamp(-y, -greatestTilt, greatestTilt);
    yRot = std::clamp(-x, -greatestTilt, greatestTilt);
}

void ScreenBase::easeTowardsTilt(Sprite3D* layer) const {
    if (!layer || xRot == 0 || yRot == 0)
        return;
    // The steps never end by themselves, and each one, however small, has the frame drawn again.
    constexpr double unseenAngle = 1e-5;
    const double aboutX = xRot - layer->rotationX();
    const double aboutY = yRot - layer->rotationY();
    if (std::abs(aboutX) < unseenAngle && std::abs(aboutY) < unseenAngle)
        return;
    // Each step leaves 10/11 of the way: 0.11 to go becomes 0.1, and a full 0.2 falls below
    // `unseenAngle` after 104 frames.
    layer->setRotationX(layer->rotationX() + aboutX / ROTATION_EASING);
    layer->setRotationY(layer->rotationY() + aboutY / ROTATION_EASING);
}

} // namespace game
