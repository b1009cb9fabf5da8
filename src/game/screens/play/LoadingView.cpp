#include "game/screens/play/LoadingView.hpp"

#include "game/Engine.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::screens::play {

LoadingView::LoadingView(int wid, int hei)
    : bar(add<ui::ProgressBar>(static_cast<int>(0.8 * wid), static_cast<int>(0.02 * hei))) {
    bar->setPosition(std::trunc((wid - bar->width()) / 2), hei / 2);
    const auto text = add<TextField>(wid, 32 * Engine::SCALE, "Loading... please wait!",
                                     utils::DrawUtils::titleFormat(24 * Engine::SCALE));
    text->setAlign(HAlign::Centre, VAlign::Centre);
    text->setY(std::trunc(0.44 * hei));
}

} // namespace game::screens::play
