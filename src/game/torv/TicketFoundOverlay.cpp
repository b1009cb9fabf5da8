/*
 * Builds a dialog with a ticket picture, one explaining text and a button to go on. The parts are
 * stacked through nextY, which moveBelow advances after each of them, so their order in
 * createContent matters.
 */
#include "game/torv/TicketFoundOverlay.hpp"

#include "game/torv/Look.hpp"
#include "game/ui/form/Spacer.hpp"

namespace game::torv {

TicketFoundOverlay::TicketFoundOverlay(Callback<> onContinue, bool fadesOut, double backdropAlpha)
    : Dialog(std::move(onContinue), fadesOut, backdropAlpha) {
    setup(static_cast<int>(0.2 * hei), true);
    enterGameScreen("TicketFoundOverlay");
    animateIn();
}

void TicketFoundOverlay::createContent() {
    // An empty spacer of three margins pushes the picture down from the top.
    moveBelow(contentLevel->add<ui::form::Spacer>(3 * vMargin));
    const auto ticket = look::addCentredPicture(contentLevel, "ticket", contentWid / 2, nextY);
    look::addSparkles(ticket);
    moveBelow(ticket, vMargin);

    const auto text = utils::DrawUtils::createSmallLabel(contentLevel, margin, nextY, contentWid,
                                                         "You found a golden ticket! Each ticket gives you an "
                                                         "opportunity to bet and win Glimmora Coins after you finish "
                                                         "the level!",
                                                         22 * scaleFactor);
    // The text comes in with twice the usual animSpeed value.
    enter(text, 2 * animSpeed);
    moveBelow(text, vMargin);

    addLeaveButton("Continue");
}

} // namespace game::torv
