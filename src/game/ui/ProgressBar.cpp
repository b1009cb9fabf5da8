/*
 * Draws a bar as a fill quad, scaled in x by the ratio, on a backing painted into a bitmap.
 * `setRatio` drives it: it scales the fill and, once `useAlarms` has made the overlay, checks the
 * two thresholds. Each alarm fires once, held back by its flag until `resetForBonusRound` clears
 * both. The ticking belongs to the shared `SoundManager`, so stopping it here stops it for the
 * whole game.
 */
#include "game/ui/ProgressBar.hpp"

#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/Garbage.hpp"
#include "runtime/motion/Tween.hpp"
#include "runtime/text/Canvas.hpp"

#include <algorithm>

namespace game::ui {

namespace {

constexpr double paddingShare = 0.2;

constexpr double orangeBelow = 0.4;
constexpr Color orange = 0xFF8000;
constexpr double redBelow = 0.2;
constexpr Color red = 0xEE3F04;

constexpr double pulseAlpha = 0.4;
constexpr double pulseSeconds = 1;
constexpr int pulseRepeats = 999;

} // namespace

ProgressBar::ProgressBar(int width, int height, bool roundedCorners, bool useGradient, bool usePadding, Color bgColor,
                         double bgAlpha, Color barCol, Color gradColor)
    : barCol_(barCol) {
    // The padding serves as the corner size too. A height of 20 gives 4, so the fill is 12 high
    // and 8 narrower than the backing.
    const double padding = usePadding ? height * paddingShare : 0;

    runtime::text::Canvas backing(width, height);
    backing.fillRoundedRect(Rect(0, 0, width, height), roundedCorners ? padding : 0, {bgColor, bgAlpha});
    const auto bgTexture = make<Texture>(backing.bitmap());
    utils::Garbage::add(bgTexture);
    mBackground = add<Image>(bgTexture);

    mBar = utils::DrawUtils::createGradientBackground(width - 2 * padding, height - 2 * padding, barCol,
                                                      useGradient ? gradColor : barCol);
    mBar->setPosition(padding, padding);
    mBar->setScaleX(0);
    addChild(mBar);
}

void ProgressBar::setRatio(double ratio) {
    // NaN, as from 0 / 0, needs its own test, since `std::clamp` would pass it on. 1.3 becomes 1
    // and -0.2 becomes 0.
    const double scaleValue = std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0, 1.0);
    mBar->setScaleX(scaleValue);
    if (!overlayBar)
        return;

    overlayBar->setScaleX(scaleValue);
    if (scaleValue < orangeBelow && !orangeAlertStarted)
        startOrangeAlert();
    // A drop from 0.5 to 0.1 in one call fires both alarms. Orange goes first, so red is the
    // colour that stays.
    if (scaleValue < redBelow && !redAlertStarted)
        startRedAlert();
}

void ProgressBar::useAlarms() {
    if (overlayBar)
        return;
    overlayBar = add<Image>(mBackground->texture());
    overlayBar->setColor(orange);
    overlayBar->setAlpha(0);
    overlayBar->setPosition(mBar->position());
}

void ProgressBar::clearAlarms() {
    if (!overlayBar)
        return;
    stopTweensOf(overlayBar);
    overlayBar->setAlpha(0);
}

void ProgressBar::resetForBonusRound() {
    mBar->setColor(barCol_);
    SoundManager::getInstance()->stopTicTac();
    orangeAlertStarted = redAlertStarted = false;
}

void ProgressBar::stopCountdown() {
    // The flag stays set, which is how `resumeCountdown` knows that there is ticking to restart.
    if (redAlertStarted)
        SoundManager::getInstance()->stopTicTac();
}

void ProgressBar::resumeCountdown() {
    if (redAlertStarted)
        SoundManager::getInstance()->playTicTac();
}

void ProgressBar::startOrangeAlert() {
    orangeAlertStarted = true;
    mBar->setColor(orange);
    tweenTo(overlayBar, pulseSeconds).alpha(pulseAlpha).yoyo(pulseRepeats);
}

void ProgressBar::startRedAlert() {
    redAlertStarted = true;
    mBar->setColor(red);
    // Only the tint changes here: the pulse that the orange alarm started goes on.
    overlayBar->setColor(red);
    SoundManager::getInstance()->playTicTac();
}

} // namespace game::ui
