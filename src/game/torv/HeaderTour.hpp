#pragma once

#include "game/Prelude.hpp"
#include "game/torv/vo/TorvTutorialVO.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::torv {

/// Darkens the screen below the header and explains the header step by step. At its end it removes itself.
class HeaderTour : public Sprite {
public:
    HeaderTour(double headerWidth, double headerHeight, std::vector<vo::TorvTutorialVO> steps, Callback<> onFinished);

private:
    void addButtons();
    void showNextStep();
    void finish();

    double wid;
    std::vector<vo::TorvTutorialVO> tutorialSteps;
    std::size_t tutStep = 0;
    Callback<> onFinished_;
    Ref<Node> arrow_;
    Ref<TextField> text_;
};

} // namespace game::torv
