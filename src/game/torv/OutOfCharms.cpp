/*
 * Stacks a golden heading, a line of advice and a product button that asks the session to download
 * the app. A close button is added as another way out.
 */
#include "game/torv/OutOfCharms.hpp"

#include "game/ScreenFit.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TorvWrapper.hpp"

namespace game::torv {

OutOfCharms::OutOfCharms() {
    panelTone = look::night;
    setup(static_cast<int>(0.15 * hei), true);
    enterGameScreen("OutOfCharmsOverlay");
    addCloseButton({this, &OutOfCharms::close});
    animateIn();
}

void OutOfCharms::createContent() {
    const char* advice =
        "Charms greatly increase your chances of winning. Add and manage your charms in the Glimmora app";
    // Added to both gaps, so the button moves down by twice this amount: a margin of 40 and a
    // spread of 10 give gaps of 30 and 26.
    const double spread = ScreenFit::rowSpread();
    moveBelow(
        look::addParagraph(contentLevel, margin, nextY, "You are out of your (lucky) charms!", look::goldenTitle(48)),
        0.5 * margin + spread);
    moveBelow(look::addParagraph(contentLevel, margin, nextY, advice, look::lightBody(20)), 0.4 * margin + spread);
    look::addProductButton(contentLevel, margin, nextY, {torv, &TorvWrapper::downloadApp});
}

} // namespace game::torv
