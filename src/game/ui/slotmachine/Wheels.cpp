/*
 * Assembles reels, shades and lights into one machine and runs a spin from start to finish.
 * `startWheels` queues a move on each reel, and each reel reports to `onWheelStopped`; the last
 * report silences the rotation sound, flashes the lights and calls the owner back. The reels shift
 * the very images that `addReels` places in the clipped layer. `reels` and `_wheels` run in
 * parallel, so index 0 is the left reel in both.
 */
#include "game/ui/slotmachine/Wheels.hpp"

#include "game/ui/SoundManager.hpp"
#include "game/ui/slotmachine/SlotImageUtils.hpp"
#include "game/utils/ArrayUtils.hpp"

#include <algorithm>

namespace game::ui::slotmachine {
namespace {

constexpr double _slotImageSize = 200;
constexpr double _spaceBetweenWheels = 10;
constexpr double viewWidth = 3 * _slotImageSize + 2 * _spaceBetweenWheels;
constexpr double frameBorder = 16;
// Both the row that starts at y = 0 and the index that each reel takes as its current one; the two
// must agree.
constexpr int middleIndex = 2;

struct Reel {
    int direction;
    int extraRounds;
    /// Added to the machine's speed factor.
    double lag;
};

// Rounds and lag together make the reels stop from left to right. At a factor of 1 with four
// symbols, the left one runs 16 to 19 steps of 0.08 seconds, at most 1.52; the middle one 24 to 27
// of 0.1, at least 2.4; the right one 36 to 39 of 0.12, at least 4.32.
constexpr Reel reels[] = {{1, 4, -0.2}, {-1, 6, 0}, {1, 9, 0.2}};

} // namespace

Wheels::Wheels(std::span<const char* const> slotsNames, Callback<> spinFinishedCallback, double slotHeight)
    : viewHeight_(slotHeight * _slotImageSize), onSpinFinished_(std::move(spinFinishedCallback)) {
    if (slotHeight < 0 || slotHeight > 3)
        throw std::invalid_argument("Slotmachine height should be between 0 and 3");
    setTouchable(false);
    add<Quad>(Wheels::width(), Wheels::height(), 0x716A52)->alignPivot();
    addReels(slotsNames);
    addShade(1);
    addShade(-1);
    lights = add<Lights>(viewWidth, viewHeight_);
    // The lights measure from their top left corner, the machine from its centre.
    lights->setPosition(-viewWidth / 2, -viewHeight_ / 2);
    setSpeedFactor(1);
    on(Event::removedFromStage, {this, &Wheels::stopSpin});
}

void Wheels::addReels(std::span<const char* const> symbols) {
    const auto layer = add<Sprite>();
    // Hides the rows outside the window, where symbols wrap from one end of the reel to the other.
    layer->setClipRect({-viewWidth / 2, -viewHeight_ / 2, viewWidth, viewHeight_});
    double x = -(_slotImageSize + _spaceBetweenWheels);
    for (const Reel& reel : reels) {
        Wheel* wheel = _wheels.emplace_back(make<Wheel>(_slotImageSize, middleIndex, reel.direction));
        // Four symbols start at y = -400, -200, 0 and 200, each reel in a shuffled order of its
        // own.
        int row = -middleIndex;
        for (const char* name : utils::ArrayUtils::randomize(std::vector(symbols.begin(), symbols.end()))) {
            const auto symbol = SlotImageUtils::createCenterAddImage(name, layer, x, row++ * _slotImageSize);
            symbol->setSize(_slotImageSize, _slotImageSize);
            wheel->push(symbol, name);
        }
        x += _slotImageSize + _spaceBetweenWheels;
    }
}

/// `side` is 1 for the top of the window and -1 for the bottom.
void Wheels::addShade(double side) {
    // Each shade covers 0.4 of the window, so a fifth in the middle stays clear. A negative
    // vertical scale mirrors the bottom one, which grows upwards from the lower edge.
    const auto shade = add<Quad>(viewWidth, 0.4 * viewHeight_, 0x011333);
    for (const int corner : {0, 1, 2, 3})
        shade->setVertexAlpha(corner, corner < 2 ? 0.7 : 0);
    shade->setPosition(-viewWidth / 2, -side * viewHeight_ / 2);
    shade->setScaleY(side);
}

void Wheels::setSpeedFactor(double speedFactor) {
    for (std::size_t index = 0; index < _wheels.size(); ++index)
        _wheels[index]->speedFactor = speedFactor + reels[index].lag;
}

double Wheels::width() const {
    return viewWidth + frameBorder;
}

double Wheels::height() const {
    return viewHeight_ + frameBorder;
}

void Wheels::startWheels(const Result& result) {
    _results = result;
    SoundManager::getInstance()->playSFX("coinsWonSFX");
    SoundManager::getInstance()->playWheelRotation();
    lights->setState(Lights::MODE_RUNNERS);
    // The order differs from reel to reel, so the symbol is looked up in each. A reel that is
    // idling finishes its turn first.
    for (std::size_t index = 0; index < _wheels.size(); ++index)
        _wheels[index]->queueMoveTo(_wheels[index]->getIndexFor(result[index]), false, reels[index].extraRounds,
                                    {this, &Wheels::onWheelStopped});
}

void Wheels::spinIdle() {
    for (Wheel* wheel : _wheels)
        wheel->spinIdle();
}

void Wheels::stopSpin() {
    for (Wheel* wheel : _wheels)
        wheel->stopSpin();
    SoundManager::getInstance()->stopWheelRotationSFX();
}

void Wheels::onWheelStopped() {
    SoundManager::getInstance()->playSFX("wheelStop_sfx");
    // The reporting reel has already cleared its own flag, so only the last to stop gets past
    // this. A reel with a waiting move still counts as moving.
    if (std::ranges::any_of(_wheels, [](const Wheel* wheel) { return wheel->isMoving(); }))
        return;
    SoundManager::getInstance()->stopWheelRotationSFX();
    // Set before the callback, which may start a new spin and with it the runners.
    lights->setState(Lights::MODE_FLASH);
    onSpinFinished_();
}

void Wheels::dispose() {
    _wheels.clear();
    removeChildren(true);
    Sprite::dispose();
}

} // namespace game::ui::slotmachine
