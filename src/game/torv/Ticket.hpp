#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite3D.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::torv {

/// The golden ticket in the scene, centred on its origin, with a glint that runs to and fro.
class Ticket : public Sprite3D {
public:
    static constexpr double pictureWidth = 60;

    /// The glint runs on `clock`, which must outlive the ticket's tweens.
    explicit Ticket(FrameScheduler& clock);

    double pictureHeight() const { return pictureHeight_; }

    /// The arrow and the words that teach the first catch.
    void showLesson();
    void hideLesson();

private:
    Ref<Image> addPicture();
    void glintTo(double x, double backTo, double pause);

    FrameScheduler& clock_;
    double pictureHeight_ = 0;
    Ref<Quad> glint_;
    Ref<Sprite> lesson_;
};

} // namespace game::torv
