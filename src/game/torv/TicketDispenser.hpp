#pragma once

#include "game/torv/Ticket.hpp"

namespace game::torv {

class TicketParticles;

/// The golden tickets of one level. After some of the finds one shows up in the scene for a few seconds, and a touch
/// turns it into a bet. The dispenser's own space is 480 units wide.
class TicketDispenser : public Sprite {
public:
    /// `ticketModal` dims the scene while the first ticket ever waits to be caught.
    TicketDispenser(double bgWid, double bgHei, const Rect& game_ui, bool isDisabled, Node* ticketModal);

    int ticketsFound = 0;
    int ticketsDispensed = 0;
    bool isDisabled() const { return disabled_; }

    /// Three to six of the numbers from 1 to 8: the finds after which a ticket is due.
    static std::vector<int> chooseDueFinds();

    void itemGuessed();
    /// Everything but the stars stands still.
    void pause();
    void resume();

private:
    void start();
    void stop();
    void showTicket();
    /// The dispenser's own units from the left to the right edge of the screen, as far as the scene reaches.
    std::pair<double, double> shownAcross() const;
    void placeTicket();
    void onTicketShown();
    void onTicketMissed();
    void putTicketAway();
    void onTouch(TouchEvent& event);
    void catchTicket();
    void onTicketCaught();

    bool disabled_;
    /// In the dispenser's units.
    double sceneHeight_;
    Ref<Node> dimming_;
    bool tutorialSeen_;

    FrameScheduler clock_;
    Ref<TicketParticles> particles_;
    Ref<Ticket> ticket_;

    int finds_ = 0;
    std::vector<int> dueFinds_;
    /// The calls that will show the ticket and let it go.
    Handle waiting_;
    Handle staying_;
    /// The ticket is out and has not been caught.
    bool catchable_ = false;
};

} // namespace game::torv
