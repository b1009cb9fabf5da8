#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::ui {

/// Sparkles over a button that come and go every eight seconds, while its skin turns golden and back. It runs until
/// it is disposed.
class GoldenCycle : public Sprite {
public:
    GoldenCycle(Image* skin, const Rect& button);

private:
    void wait();
    void turnGolden();
    void turnBack();

    Ref<Image> skin_;
};

} // namespace game::ui
