/*
 * Builds the two still layers of the map's view, each from one texture: a tiled ground and a frame
 * of strips. Both functions work out their positions from the view's size alone and hand back a
 * new sprite without adding it to a parent, so a view of another size needs new sprites.
 */
#include "game/screens/map/MapScenery.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/display/Image.hpp"

namespace game::screens::map {

Ref<Sprite> createBackground(int viewWidth, int viewHeight) {
    const auto ground = make<Sprite>();
    ground->setBlendMode(BlendMode::None);
    // The 2 more than makes up for the division's remainder: a view 640 wide gives 215, so columns
    // at 0, 215 and 430 reach 645.
    const int side = viewWidth / 3 + 2;
    for (int y = 0; y <= viewHeight; y += side) {
        for (int x = 0; x <= viewWidth; x += side) {
            const auto tile = ground->add<Image>(Config::inst->overlayBG_tex);
            tile->setSize(side, side);
            tile->setPosition(x, y);
            tile->setColor(Config::inst->theme_color_light);
            tile->setSmoothing(Smoothing::None);
        }
    }
    return ground;
}

Ref<Sprite> createBorder(int viewWidth, int viewHeight) {
    const auto border = make<Sprite>();
    border->setTouchable(false);
    Texture* strip = Root::assets->getTexture("seamless-border-up-down");
    // A piece's top left corner lies on the edge of the view.
    const auto addPiece = [&](double length, Point corner, double rotation) {
        const auto piece = border->add<Image>(strip);
        piece->scaleToWidth(length);
        piece->setPosition(corner);
        piece->setRotation(rotation);
        piece->setColor(Config::inst->theme_color_light);
        return piece;
    };

    const double third = viewHeight / 3.0;
    for (int i = 0; i < 3; ++i) {
        // A left strip is turned a quarter back, so it runs upwards from its lower corner; a right
        // one runs downwards from its upper corner. Both have their depth towards the inside.
        addPiece(third, {0, (i + 1) * third}, -std::numbers::pi / 2);
        addPiece(third, Point(viewWidth, i * third), std::numbers::pi / 2);
    }
    const double half = viewWidth / 2.0;
    for (int i = 0; i < 2; ++i) {
        addPiece(half, {i * half, 0}, 0);
        const auto bottom = addPiece(half, Point(i * half, viewHeight), 0);
        // Mirrored, the strip reaches up from the lower edge instead of down out of the view.
        bottom->setScaleY(-bottom->scaleY());
    }
    return border;
}

} // namespace game::screens::map
