/*
 * Turns the finished scene into a picture with depth and back again. `prepare` loads the depth map
 * ahead of time, `show3DImage` enlarges the picture, and `addDepth` puts the displacement on it
 * when that movement ends. Both "Continue" and the back key lead to `end3Dpreview`, which cleans
 * up and reports to the caller.
 */
#include "game/screens/play/TiltPreview.hpp"

#include "game/Root.hpp"
#include "game/screens/play/Scene.hpp"
#include "game/ui/Game3DControlPanel.hpp"
#include "game/utils/Map3DLoader.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::screens::play {
namespace {

constexpr double loadDelay = 0.5;
/// The picture is enlarged so that its displaced edges stay out of sight.
constexpr double overscan = 1.12;

} // namespace

TiltPreview::TiltPreview(Scene& scene, int sceneNumber, Node& backdrop)
    : scene_(scene), sceneNumber_(sceneNumber), backdrop_(backdrop), mapLoader(make<utils::Map3DLoader>()) {}

void TiltPreview::prepare() {
    // The flag is not reset by `clean`, so one preview asks for its map at most once.
    if (!std::exchange(prepared_, true))
        startTimeout(loadDelay, {this, [this] { mapLoader->loadMapLevelNu(sceneNumber_); }});
}

void TiltPreview::show3DImage(Callback<> onDone) {
    onDone_ = std::move(onDone);
    for (ui::SceneItem* item : scene_.sceneItems)
        if (item->isOn)
            item->fadeOut();

    ui::ZoomAndPanWrapper& wrapper = scene_.zoomAndPanWrapper;
    // Zooming and panning by hand would work against the tween and the enlarged position;
    // `end3Dpreview` allows them again.
    wrapper.disable = true;
    const double scale = wrapper.fillRatio * overscan;
    const Rect picture = scene_.gameBG->bounds();
    tweenTo(&scene_, 0.6)
        .x(std::trunc((wrapper.ui_rect.width - picture.width * scale) / 4))
        .y(std::trunc((wrapper.view_rect.height - picture.height * scale) / 2))
        .scale(scale)
        .ease(Ease::QuintOut)
        .onComplete({this, &TiltPreview::addDepth});

    panel_ =
        scene_.parent()->add<ui::Game3DControlPanel>(wrapper.ui_rect, Callback<>{this, &TiltPreview::end3Dpreview});
    panel_->setY(wrapper.ui_rect.y);
    // The level is over and stored, so the back key goes on to the result as "Continue" does.
    Root::inst->onBackButtonPressed = {this, &TiltPreview::end3Dpreview};
    showing_ = true;
}

void TiltPreview::addDepth() {
    // The backdrop stays visible until the picture has grown to its full size.
    backdrop_.setVisible(false);
    mapLoader->addDisplacement(mapLoader->getMapTexture(&scene_), scene_.gameBG);
}

void TiltPreview::end3Dpreview() {
    if (panel_ && panel_->parent())
        panel_->removeFromParent();
    clean();
    scene_.zoomAndPanWrapper.disable = false;
    backdrop_.setVisible(true);
    // The callback comes last, when the wrapper, the backdrop and the back key have been given
    // back.
    onDone_();
}

void TiltPreview::clean() {
    // The back key is given up only if this preview took it, so cleaning up before any show leaves
    // another handler in place.
    if (std::exchange(showing_, false))
        Root::inst->onBackButtonPressed = nullptr;
    endOwned();
    mapLoader->stop3D();
    mapLoader->clean();
    scene_.gameBG->setFilter(nullptr);
}

} // namespace game::screens::play
