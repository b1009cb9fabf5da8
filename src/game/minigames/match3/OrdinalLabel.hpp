#pragma once

#include "game/minigames/match3/Caption.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/motion/FrameScheduler.hpp"

namespace game::minigames::match3 {

/// "x2" over the second run that is taken in one go, and so on. It pops up, rises and removes itself.
class OrdinalLabel : public Sprite {
public:
    OrdinalLabel(int ordinal, Point where) {
        const CaptionStyle style{.size = 36, .color = 0x29FAEF, .shadowDistance = 3, .shadowBlur = 3};
        const auto caption = makeCaption("x" + std::to_string(ordinal), style, {48, 40});
        caption->setAutoScale(true);
        addChild(caption);

        setPosition(where);
        setAlpha(0);
        setScale(0);
        scheduler().tweenTo(this, 1).y(where.y - 24).ease(Ease::CubicIn);
        scheduler().tweenTo(this, 0.2).scale(1.2).alpha(1).ease(Ease::CubicIn).onComplete({this, &OrdinalLabel::leave});
    }

private:
    void leave() {
        const Callback<> remove{this, [this] { removeFromParent(true); }};
        scheduler().tweenTo(this, 0.4).delay(0.5).scale(0).ease(Ease::ElasticIn).onComplete(remove);
    }
};

} // namespace game::minigames::match3
