#pragma once

#include "game/torv/BettingScreen.hpp"
#include "game/ui/slotmachine/SlotMachine.hpp"

namespace game::ui {
class MenuButton;
namespace slider {
class Slider;
}
} // namespace game::ui

namespace game::torv {

/// The bet screen: spends a golden ticket on a bet of the chosen size, and plays it out on the slot machine. A bet that
/// the service does not confirm costs nothing. The back key does nothing here, except while the partner connection is
/// lost or after a failed bet: then it leads on without a bet.
class GameOverTorv : public BettingScreen {
public:
    GameOverTorv();

    /// The better the win is against the bet, the better the symbols.
    static ui::slotmachine::Wheels::Result reelsFor(unsigned won, unsigned bet);

private:
    void close() override;
    void cleanUp() override;
    /// A bet that is under way keeps the screen until it has played out or failed.
    void onDisconnected() override;

    void addRows();
    /// Gives the value, which is hidden until its counter starts.
    TextField* addRow(double y, const std::string& label, const std::string& value, double valueSize);
    void addSlotLayer(double top);
    void addSliderLayer(double top);
    /// "Bet!", or "Continue" without tickets; with tickets and `withBetLater` also "Bet later".
    void addButtons(bool withBetLater);
    void offerBetLater();

    void onSlider(double steps);
    void bet();
    void betLater();
    void showMachine(bool shown, double sliderSeconds);
    void onBetPlaced();
    void onBetFailed();
    void onReelsStopped();

    /// What the bet costs, as the session reckons it from the slider's steps.
    unsigned coinsToBet;
    Ref<TextField> betValue_;
    Ref<Counter> ticketsCounter_;
    Ref<Counter> bankCounter_;
    /// Null once the slider has been moved.
    Ref<Counter> betCounter_;

    Ref<Sprite> sliderLayer_;
    Ref<ui::slider::Slider> slider_;
    double buttonsTop_ = 0;
    Ref<ui::MenuButton> betButton_;
    Ref<ui::MenuButton> betLaterButton_;
    /// From the bet until it has failed or the screen has gone.
    bool betting_ = false;
    bool betFailed_ = false;

    Rect slotRect_;
    Ref<ui::slotmachine::SlotMachine> machine_;
    Ref<ui::TorvParticleAnim> coins_;
    Ref<TorvHeaderTextField> resultLine_;
};

} // namespace game::torv
