/*
 * Shows the new level inside a picture of laurels, a bonus that counts up, and a button to leave.
 * The pieces are stacked from the top, each placed at the running height that the one before it
 * has moved down. The counter is made with the content but starts a second after construction, and
 * closing stops that delay.
 */
#include "game/torv/LevelUpOverlay.hpp"

#include "game/ScreenFit.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::torv {
namespace {

/// The room inside the laurels, in the units of their picture.
constexpr Rect numberBox{70, 60, 151, 130};
/// On a tall phone the laurels grow wider by this share of the height that it has beyond the drawn shapes.
constexpr double tallLaurelsGrowth = 0.4;

} // namespace

LevelUpOverlay::LevelUpOverlay() : Dialog({}, true, 0.95) {
    panelTone = look::night;
    setup(static_cast<int>(0.1 * hei), true);
    enterGameScreen("LevelUp");
    animateIn();
    countDelay_ = startTimeout(1, {this, [this] { bonusCounter_->setFromTo(0, torv->levelUpCoinsEarned); }});
    trackEvent("torvale", "levelUp", static_cast<int>(torv->player().userLevel));
}

void LevelUpOverlay::createContent() {
    const std::string level = std::to_string(torv->player().userLevel);
    addLine("Congratulations! ", 42, scaled(4));
    addLine("You are now level " + level, 18, scaled(10), 1.2);
    addLaurels(level);
    addLine("Bonus coins earned", 28, vMargin / 2);
    bonusCounter_ = make<Counter>(addLine("", 36, vMargin), 50, false);

    const int width = contentWid / 2;
    look::addButton(contentLevel, Rect((wid - width) / 2, nextY, width, scaled(60)), "Continue",
                    {this, &LevelUpOverlay::playTransitionOut}, look::Presses::One);
}

void LevelUpOverlay::addLaurels(const std::string& level) {
    const double width = contentWid / 2;
    const double growth = ScreenFit::extraHeight(tallLaurelsGrowth);
    const auto laurels = look::addCentredPicture(contentLevel, "levelUp", width + growth, nextY);
    // The box is given in the picture's own units, so it has to follow the picture's scale: at 0.5
    // it starts 35 right of and 30 below the corner and measures 75.5 by 65.
    const double scale = laurels->scale();
    const Rect box{std::trunc(laurels->x()) + numberBox.x * scale, nextY + numberBox.y * scale, numberBox.width * scale,
                   numberBox.height * scale};
    look::addSparkles(laurels);
    // The number grows with the laurels: a width of 300 and a growth of 30 turn size 70 into 77.
    const auto number = look::addText(contentLevel, box, level, look::goldenTitle(70 * (width + growth) / width));
    number->setAlign(HAlign::Centre, VAlign::Centre);
    number->setWordWrap(false);
    // Comes last, because the number's box is still measured from the old height.
    moveBelow(laurels, vMargin);
}

TextField* LevelUpOverlay::addLine(const std::string& text, double size, double gap, double spacing) {
    const auto line = look::addLine(contentLevel, margin, nextY, text, look::goldenTitle(size), spacing);
    moveBelow(line, gap);
    return line;
}

void LevelUpOverlay::close() {
    // Cancelled first, so that the count cannot start on an overlay that is closing.
    countDelay_.cancel();
    Dialog::close();
}

} // namespace game::torv
