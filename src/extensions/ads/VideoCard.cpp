/*
 * Builds the card, counts it down with a chain of one-second timeouts and reports how it ended.
 * The countdown ends it as watched, the close button and the Back key as not watched, and all
 * three go through `end`. While it is up, the card takes the keyboard and keeps touches to itself.
 */
#include "extensions/ads/VideoCard.hpp"

#include "runtime/display/Quad.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Keyboard.hpp"
#include "runtime/input/TouchEvent.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/text/TextField.hpp"

namespace extensions::ads {
namespace {

using namespace runtime;

// The card is laid out for a stage of this width and scaled by `unit_`: on a stage 960 wide
// `unit_` is 2 and the card measures 800 by 640.
constexpr double designWidth = 480;
constexpr core::Point cardSize{400, 320};
constexpr core::Point buttonSize{160, 52};

core::Ref<display::Quad> centredQuad(core::Point centre, core::Point size, display::Color color) {
    auto quad = core::make<display::Quad>(size.x, size.y, color);
    quad->setPosition(centre - size * 0.5);
    return quad;
}

} // namespace

VideoCard::VideoCard(core::Callback<bool> onEnded) : onEnded_(std::move(onEnded)) {
    const display::Stage& stage = display::Stage::current();
    centre_ = {stage.stageWidth() / 2.0, stage.stageHeight() / 2.0};
    unit_ = stage.stageWidth() / designWidth;

    // Twice the centre is the size of the stage, so this ground covers all of it.
    addChild(centredQuad(centre_, centre_ * 2, 0x14181C));
    addChild(centredQuad(centre_, cardSize * unit_, 0xF2F0EA));
    addLine("Rewarded video", -115, 32, 0x222222);
    addLine("A stand-in for the ad network", -72, 20, 0x666666);
    countdown_ = addLine("", 5, 28, 0x2E6B3E);
    addCloseButton();
    // Needs `countdown_`, since it writes the first text at once.
    countDown(lengthInSeconds);

    // Every key is kept from its default action, but only Back closes the card.
    input::Keyboard::current().intercept({this, [this](input::KeyEvent& event) {
                                              event.preventDefault();
                                              if (event.keyCode == input::key::back)
                                                  end(false);
                                          }});
    on(input::TouchEvent::touch, {this, [](display::Event& event) { event.stopPropagation(); }});
}

text::TextField* VideoCard::addLine(const std::string& text, double y, double size, display::Color color) {
    const text::TextFormat format{.size = size * unit_, .color = color};
    const auto line = add<text::TextField>(cardSize.x * unit_, 2 * format.size, text, format);
    // The field is twice as high as its font size, so moving it up by one size puts its middle at
    // `y`, counted from the card's centre with negative values above it.
    line->setPosition(centre_.x - line->width() / 2, centre_.y + y * unit_ - format.size);
    // Lets a touch on the word "Close" reach the button underneath.
    line->setTouchable(false);
    return line;
}

void VideoCard::addCloseButton() {
    constexpr double y = 105;
    const auto button = centredQuad(centre_ + core::Point{0, y * unit_}, buttonSize * unit_, 0x4A525A);
    button->setName("closeVideo");
    addChild(button);
    addLine("Close", y, 24, 0xFFFFFF);
    input::listenForTouches(button, input::TouchPhase::Ended, {this, [this] { end(false); }});
}

// Shows 3, 2 and 1 for a second each; the call with 0 ends the card.
void VideoCard::countDown(int secondsLeft) {
    if (secondsLeft == 0) {
        end(true);
        return;
    }
    countdown_->setText("Your reward comes in " + std::to_string(secondsLeft));
    motion::startTimeout(1, {this, [this, secondsLeft] { countDown(secondsLeft - 1); }});
}

void VideoCard::end(bool watched) {
    // The card leaves its parent before the callback runs, so `playingVideo` is already false
    // there and another video can be started.
    removeFromParent(true);
    std::exchange(onEnded_, {})(watched);
}

} // namespace extensions::ads
