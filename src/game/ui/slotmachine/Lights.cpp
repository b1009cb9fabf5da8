/*
 * Draws a lit and an unlit bulb texture, rings the frame with images, and animates the ring by
 * swapping their textures. `advanceTime` counts the frame time down and calls `step` when it falls
 * below zero; `step` then moves the runners or switches the whole ring by `phase_`. The order of
 * the `addSide` calls makes neighbours in `bulbs_` neighbours on the frame, so a runner travels by
 * adding one to its index.
 */
#include "game/ui/slotmachine/Lights.hpp"

#include "game/utils/Garbage.hpp"
#include "runtime/motion/FrameScheduler.hpp"
#include "runtime/text/Canvas.hpp"

namespace game::ui::slotmachine {
namespace {

constexpr int bulbSize = 60;
constexpr double cornerGap = 50;
constexpr int bulbsDown = 6;
constexpr int bulbsAcross = 8;
constexpr std::size_t runnerCount = 5;
constexpr double runnerSeconds = 0.05;
constexpr double blinkSeconds = 0.2;

Ref<Texture> drawBulb(double radius, Paint paint, double blur = 0) {
    Canvas canvas(bulbSize, bulbSize);
    canvas.fillCircle({bulbSize / 2, bulbSize / 2}, radius, paint);
    if (blur > 0)
        canvas.blur(blur);
    return make<Texture>(canvas.bitmap());
}

} // namespace

Lights::Lights(double width, double height)
    : lit_(drawBulb(20, {0xFFFFFF, 0.9}, 10)), unlit_(drawBulb(bulbSize / 2.3 - 10, {0xFFFF80, 0.2})) {
    utils::Garbage::add(lit_.get(), unlit_.get());
    addSide({0, cornerGap}, {0, height - cornerGap}, bulbsDown);
    addSide({cornerGap, height}, {width - cornerGap, height}, bulbsAcross);
    addSide({width, height - cornerGap}, {width, cornerGap}, bulbsDown);
    addSide({width - cornerGap, 0}, {cornerGap, 0}, bulbsAcross);
    // The bulbs are centred on the edge itself, so the clip cuts away their outer halves.
    setClipRect({0, 0, width, height});
    scheduler().add(this);
}

void Lights::addSide(Point from, Point to, int count) {
    for (int index = 0; index < count; ++index) {
        Image* bulb = bulbs_.emplace_back(add<Image>(unlit_));
        bulb->alignPivot();
        // Dividing by `count - 1.0` puts a bulb at both ends and avoids integer division: of 6
        // bulbs, index 1 lies 0.2 of the way along. A side needs at least two.
        bulb->setPosition(from + (to - from) * (index / (count - 1.0)));
    }
}

void Lights::setState(State state) {
    state_ = state;
    for (Image* bulb : bulbs_)
        bulb->setTexture(unlit_);
    if (state == MODE_FLASH)
        phase_ = false;
    // With 28 bulbs, the five runners start at 22, 16, 11, 5 and 0.
    runners_.clear();
    // The last runner moves first.
    for (std::size_t runner = runnerCount; state == MODE_RUNNERS && runner-- > 0;)
        runners_.push_back(runner * bulbs_.size() / runnerCount);
}

void Lights::advanceTime(double time) {
    countdown_ -= time;
    if (countdown_ >= 0)
        return;
    // Adding instead of assigning carries the lateness over: for the runners, -0.01 becomes 0.04.
    countdown_ += state_ == MODE_RUNNERS ? runnerSeconds : blinkSeconds;
    step();
}

void Lights::step() {
    if (state_ == MODE_RUNNERS) {
        for (std::size_t& runner : runners_) {
            light(runner, false);
            runner = (runner + 1) % bulbs_.size();
            light(runner, true);
        }
        return;
    }
    for (std::size_t bulb = 0; bulb < bulbs_.size(); ++bulb)
        light(bulb, state_ == MODE_ALTERNATING && bulb % 2 == 1 ? !phase_ : phase_);
    phase_ = !phase_;
}

} // namespace game::ui::slotmachine
