/*
 * Decides when a golden ticket appears in a level, where it appears and what becomes of it.
 * itemGuessed counts the finds and, at a due one, schedules showTicket; the ticket then fades in,
 * stays and is either missed or caught, each step started by the end of the one before. Those
 * delays and tweens run on clock_, so pause and resume hold them all together, and stop drops
 * them. One Ticket object is reused throughout, and catchable_ says whether a touch counts.
 */
#include "game/torv/TicketDispenser.hpp"

#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/torv/TicketParticles.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/Chance.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/TouchEvent.hpp"

#include <algorithm>

namespace game::torv {
namespace {

constexpr double ownWidth = ScreenFit::designWidth;
constexpr double fieldOfView = 0.5;
constexpr double fadeInSeconds = 2;
constexpr double staySeconds = 5;
constexpr double fadeOutSeconds = 1;
constexpr double shrinkSeconds = 0.8;
constexpr int smallBurst = 3;
constexpr int largeBurst = 40;

} // namespace

TicketDispenser::TicketDispenser(double bgWid, double bgHei, const Rect& /*game_ui*/, bool isDisabled,
                                 Node* ticketModal)
    : disabled_(isDisabled), sceneHeight_(bgHei * ownWidth / bgWid), dimming_(ticketModal),
      tutorialSeen_(Root::inst->storage->ticketTutorialSeen()) {
    // The scene is laid out 480 units wide whatever its real size. A picture of 960 by 1280 gives
    // a scale of 2 and a scene height of 640.
    setScale(bgWid / ownWidth);
    on(Event::addedToStage, {this, &TicketDispenser::start});
    on(Event::removedFromStage, {this, &TicketDispenser::stop});
}

std::vector<int> TicketDispenser::chooseDueFinds() {
    constexpr int shuffles = 50;
    const int count = 6 - randomBelow(4);
    std::vector<int> finds{1, 2, 3, 4, 5, 6, 7, 8};
    for (int shuffle = 0; shuffle < shuffles; ++shuffle) {
        const auto taken = finds.begin() + randomBelow(finds.size());
        // Moves the chosen number to the end: taking the 3 from 1 to 8 leaves 1, 2, 4, 5, 6, 7, 8,
        // 3. Numbers only change places, so the finds returned are distinct.
        std::rotate(taken, taken + 1, finds.end());
    }
    return {finds.end() - count, finds.end()};
}

void TicketDispenser::start() {
    resume();
    dueFinds_ = chooseDueFinds();
    log("ticketsToDispense", dueFinds_.size());

    const Point middle{ownWidth / 2, sceneHeight_ / 2};
    particles_ = add<TicketParticles>(middle);
    ticket_ = add<Ticket>(clock_);
    ticket_->setPosition(middle);
    putTicketAway();
    stage()->setFieldOfView(fieldOfView);
    listenForTouches(this, {this, &TicketDispenser::onTouch});
}

void TicketDispenser::stop() {
    pause();
    clock_.purge();
    // The first ticket may still be waiting with the scene dimmed, and no catch will now clear
    // that.
    dimming_->setVisible(false);
}

void TicketDispenser::pause() {
    scheduler().remove(&clock_);
}

void TicketDispenser::resume() {
    // Off the stage the clock must stay out of the scheduler, or a late resume would undo stop.
    if (stage())
        scheduler().add(&clock_);
}

void TicketDispenser::itemGuessed() {
    // The find is counted before waiting_ is tested, so finds made during a wait still count. If 2
    // and 3 are both due and the third find comes while the ticket for the second is pending, no
    // other ticket is scheduled for it.
    if (!disabled_ && std::ranges::count(dueFinds_, ++finds_) > 0 && !waiting_.active())
        waiting_ = clock_.delayCall(randomBetween(1, 5), {this, &TicketDispenser::showTicket});
}

void TicketDispenser::showTicket() {
    // A ticket that cannot be shown now is dropped, not put off, and does not count as dispensed.
    if (ticket_->visible() || !Engine::ONLINE || !Root::inst->torv->loggedIn())
        return;
    ++ticketsDispensed;
    // Set before the fade-in, so the ticket can be caught while it is still appearing.
    catchable_ = true;
    placeTicket();
    ticket_->setVisible(true);
    clock_.tweenTo(ticket_, fadeInSeconds)
        .alpha(0.8)
        .ease(Ease::CubicIn)
        .onComplete({this, &TicketDispenser::onTicketShown});
}

void TicketDispenser::placeTicket() {
    const Point margin{2 * Ticket::pictureWidth, 2 * ticket_->pictureHeight()};
    // The last catch shrank the ticket to nothing.
    ticket_->setScale(1);
    const auto [left, right] = shownAcross();
    // With 0 to 480 on the screen and a margin of 120, x falls between 120 and 360. If less than
    // 240 units are shown, no such range is left and the ticket goes to the middle.
    ticket_->setX(left + margin.x <= right - margin.x ? randomBetween(left + margin.x, right - margin.x)
                                                      : (left + right) / 2);
    ticket_->setY(randomBetween(margin.y, sceneHeight_ - margin.y));
    ticket_->setRotationY(randomBetween(-0.5, 0.5));
    // The lesson hangs on the ticket and turns with it, so the first ticket gets only the slight
    // turn about Y.
    if (tutorialSeen_) {
        ticket_->setRotationX(randomBetween(-0.5, 0.5));
        ticket_->setRotation(randomBetween(-1, 1));
    }
}

std::pair<double, double> TicketDispenser::shownAcross() const {
    // On a screen taller than the scene's picture, the picture reaches beyond the sides of the screen.
    const Rect room = ScreenFit::safeRoom();
    const double left = globalToLocal({room.x, room.y}).x;
    const double right = globalToLocal({room.right(), room.y}).x;
    return {std::clamp(std::round(std::min(left, right)), 0.0, ownWidth),
            std::clamp(std::round(std::max(left, right)), 0.0, ownWidth)};
}

void TicketDispenser::onTicketShown() {
    particles_->burst(ticket_->position(), smallBurst);
    Root::inst->sound_mgr->playSFX("magic");
    // Only a player who knows the game can miss a ticket. The first one has no timer and waits
    // until it is touched.
    if (tutorialSeen_) {
        staying_ = clock_.delayCall(staySeconds, {this, &TicketDispenser::onTicketMissed});
    } else {
        dimming_->setVisible(true);
        ticket_->showLesson();
    }
}

void TicketDispenser::onTicketMissed() {
    log("TORVALE_TicketMissed");
    Root::inst->platform->trackEvent("torvale", "ticketMissed", -1);
    // The ticket can still be caught during this fade, as catchable_ falls only in putTicketAway.
    clock_.tweenTo(ticket_, fadeOutSeconds)
        .alpha(0)
        .ease(Ease::CubicIn)
        .onComplete({this, &TicketDispenser::putTicketAway});
}

/// Hidden, it lets touches through to the scene.
void TicketDispenser::putTicketAway() {
    catchable_ = false;
    // The next fade-in starts from this alpha.
    ticket_->setAlpha(0);
    ticket_->setVisible(false);
}

void TicketDispenser::onTouch(TouchEvent& event) {
    event.stopPropagation();
    if (catchable_ && event.changed().phase == TouchPhase::Began)
        catchTicket();
}

void TicketDispenser::catchTicket() {
    // Cleared first, so that a second touch during the shrinking cannot win another bet. The
    // running fade and the pending call must end too, or they would put the ticket away or report
    // it as missed.
    catchable_ = false;
    clock_.stopTweensOf(ticket_);
    staying_.cancel();
    ticket_->setAlpha(1);
    particles_->burst(ticket_->position(), largeBurst);
    clock_.tweenTo(ticket_, shrinkSeconds)
        .scale(0)
        .rotationY(8)
        .ease(Ease::CubicIn)
        .onComplete({this, &TicketDispenser::onTicketCaught});

    Root::inst->sound_mgr->playSFX("cling");
    // The bet is granted at the touch, not after the shrinking, so leaving the level in between
    // does not lose it.
    ++ticketsFound;
    ++TorvWrapper::betsAvailable;
    log("TORVALE_TicketFound");
    Root::inst->platform->trackEvent("torvale", "ticketFound", ticketsFound);
    dimming_->setVisible(false);
}

void TicketDispenser::onTicketCaught() {
    Root::inst->sound_mgr->playSFX("match3_shatter");
    particles_->burst(ticket_->position(), largeBurst);
    putTicketAway();

    utils::LocalStorage& storage = *Root::inst->storage;
    // The exchange returns the old value, so this runs for the first catch only. The hint below
    // has its own stored flag and can be due without the tutorial.
    if (!std::exchange(tutorialSeen_, true)) {
        storage.setTicketTutorialSeen(true);
        ticket_->hideLesson();
    }
    if (!storage.ticketHintSeen()) {
        storage.setTicketHintSeen(true);
        Root::inst->torv->loadTicketFound();
    }
}

} // namespace game::torv
