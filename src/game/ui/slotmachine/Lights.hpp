#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/Animatable.hpp"

namespace game::ui::slotmachine {

/// The bulbs along the inside of the slot machine's frame. It runs on the frame scheduler for as long as it exists.
class Lights : public Sprite, public Animatable {
public:
    enum State { MODE_ALTERNATING, MODE_RUNNERS, MODE_FLASH };

    Lights(double width, double height);

    State state() const { return state_; }
    void setState(State state);

    void advanceTime(double time) override;

private:
    void addSide(Point from, Point to, int count);
    void step();
    void light(std::size_t bulb, bool on) { bulbs_[bulb]->setTexture(on ? lit_ : unlit_); }

    Ref<Texture> lit_;
    Ref<Texture> unlit_;
    /// Once round the frame, anticlockwise from the top of the left side.
    std::vector<Ref<Image>> bulbs_;
    std::vector<std::size_t> runners_;
    State state_ = MODE_ALTERNATING;
    double countdown_ = 0;
    bool phase_ = false;
};

} // namespace game::ui::slotmachine
