/*
 * Builds the ground that the betting screens share: the night, a border at the top and bottom, and
 * the product's picture, below which a subclass continues. `addHeader` is a step of its own, so
 * that a subclass can call it after adding its content and have the header on top.
 */
#include "game/torv/BettingScreen.hpp"

#include "game/Config.hpp"
#include "game/ScreenFit.hpp"
#include "game/hub/PlayScreen.hpp"
#include "game/torv/Look.hpp"

namespace game::torv {
namespace {

constexpr double headerHeight = 70;
constexpr double productWidth = 0.25;
/// On a tall phone the product's picture grows, and comes a little further down from the frame.
constexpr double productGrowth = 0.2;
constexpr double productDrop = 0.1;

} // namespace

BettingScreen::BettingScreen() {
    torvOverlay = true;
    look::addNight(this);
    const auto top = look::addCentredPicture(this, "panel-border", wid, scaled(headerHeight));
    const auto bottom = look::addCentredPicture(this, "panel-border", wid, hei);
    // The negative scale turns the same border picture upside down for the lower edge.
    bottom->setScaleY(-bottom->scaleY());
    for (Image* border : {top, bottom})
        border->setColor(Config::theme_color_torv_light);
    frameBorderHei = static_cast<int>(top->height());

    const auto product =
        look::addCentredPicture(this, "qz_slots", productWidth * wid + ScreenFit::extraHeight(productGrowth));
    product->setY(top->y() + 0.35 * product->height() + ScreenFit::extraHeight(productDrop));
    moveBelow(product);
}

void BettingScreen::addHeader() {
    header_ = add<Header>(wid, scaled(headerHeight));
}

void BettingScreen::leaveWithAds() {
    // The parent has to be asked before the removal, which detaches this screen from it. Under any
    // other kind of parent the cast gives null and no advertising is shown.
    if (auto* level = dynamic_cast<hub::PlayScreen*>(parent()))
        level->showGameOverAds();
    removeFromParent(true);
}

} // namespace game::torv
