/*
 * Takes one bet from the choice of the stake to the result on the reels, then gives way to
 * GameOverWonTorv. `bet` takes a ticket, sends the request and lets the reels spin idly until the
 * answer comes. A confirmed bet gives the reels their result, and their stop starts the blinking
 * line whose end changes the screen. A failed bet gives back the ticket and returns to the slider.
 * `betting_` keeps the screen open in between.
 */
#include "game/torv/GameOverTorv.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/torv/GameOverWonTorv.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/TorvHeaderTextField.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/ui/TorvParticleAnim.hpp"
#include "game/ui/slider/Slider.hpp"
#include "game/utils/LocalStorage.hpp"
#include "runtime/motion/Timers.hpp"

namespace game::torv {
namespace {

using ui::slotmachine::SlotMachine;

constexpr double rowHeight = 50;
/// On a tall phone the rows come further down and further apart, the slider further below them, and the machine
/// grows into the margins, by half of each at most.
constexpr double rowsDrop = 0.15;
constexpr double rowsSpread = 0.08;
constexpr double sliderDrop = 0.22;
constexpr double machineGrowth = 0.2;
constexpr int counterSpeed = 50;
constexpr double counterDelay = 0.25;
constexpr double fadeSeconds = 0.7;
constexpr double blinkSeconds = 0.5;
/// Odd, so that the line ends up visible.
constexpr int blinksOfAWin = 7;
constexpr int blinksOfALoss = 5;

} // namespace

// Starts from the smallest bet. The rows come first because both layers are placed by the bet
// value's position, and the header must exist before the tutorial and the charms refer to it.
GameOverTorv::GameOverTorv() : coinsToBet(TorvWrapper::betCoins(TorvWrapper::minBet)) {
    keepBackKey();
    addRows();
    addSlotLayer(betValue_->y() + 1.2 * scaled(rowHeight));
    addSliderLayer(betValue_->y() + 2 * scaled(rowHeight));
    addHeader();

    // Starting the tickets' counter is enough, as each counter starts the next. It waits for a
    // short delay or, on a first visit, for the end of the tutorial.
    const Callback<> startCounters{ticketsCounter_.get(), &Counter::start};
    if (storage->torvTutorialSeen())
        startTimeout(counterDelay, startCounters);
    else
        header_->playTutorial(startCounters);
    torv->refreshCharmsInfo({header_.get(), &Header::refreshCharmsInfo});
    trackScreenView("torvale_bet");
    trackEvent("torvale_bet", "betsavailable", static_cast<int>(TorvWrapper::betsAvailable));
}

void GameOverTorv::addRows() {
    const double top = nextY + 0.5 * margin + ScreenFit::extraHeight(rowsDrop);
    const double row = scaled(rowHeight) + ScreenFit::rowSpread(rowsSpread);
    TextField* tickets = addRow(top, "Bets available: ", std::to_string(TorvWrapper::betsAvailable), 42);
    TextField* bank = addRow(top + row, "Available bank: ", look::amount(torv->player().coins), 38);
    betValue_ = addRow(top + 2 * row + 0.4 * margin, "Bet amount: ", std::to_string(coinsToBet), 42);

    // Made from last to first, because a completion needs the counter that it starts. They then
    // run in the order tickets, bank, bet.
    betCounter_ = make<Counter>(betValue_.get(), counterSpeed, false);
    bankCounter_ = make<Counter>(bank, counterSpeed, false, Counter::Completion{betCounter_.get(), &Counter::start});
    ticketsCounter_ =
        make<Counter>(tickets, counterSpeed, false, Counter::Completion{bankCounter_.get(), &Counter::start});
}

TextField* GameOverTorv::addRow(double y, const std::string& label, const std::string& value, double valueSize) {
    const auto addCell = [&](double x, double width, const std::string& text, const TextFormat& format, HAlign align) {
        const auto cell = look::addText(this, Rect(x, y, width, scaled(rowHeight)), text, format);
        cell->setAlign(align, VAlign::Centre);
        cell->setWordWrap(false);
        return cell;
    };
    addCell(margin, contentWid / 2.0, label, look::title(28), HAlign::Right);
    const auto cell =
        addCell(1.4 * margin + contentWid / 2.0, contentWid / 1.5, value, look::goldenTitle(valueSize), HAlign::Left);
    cell->setAlpha(0);
    return cell;
}

void GameOverTorv::addSlotLayer(double top) {
    const auto layer = add<Sprite>();
    layer->setPosition(margin, top);
    // The growth is shared by both sides, so a cap of one margin leaves half a margin free on
    // each. With a margin of 20 and 50 to spare, the machine starts at -10 and is 20 wider than
    // the content.
    const double growth = std::min(ScreenFit::extraHeight(machineGrowth), static_cast<double>(margin));
    slotRect_ = Rect(-growth / 2, 0, contentWid + growth, hei - top - frameBorderHei);
    machine_ = layer->add<SlotMachine>(slotRect_, Callback<>{this, &GameOverTorv::onReelsStopped});
    machine_->setAlpha(0);
    machine_->setVisible(false);
    coins_ = make<ui::TorvParticleAnim>(layer, ui::TorvParticleAnim::BET_ANIM);
    // Added after the machine and the coins, so that it is drawn above them.
    resultLine_ = layer->add<TorvHeaderTextField>(contentWid, "You Won!", 52 * scaleFactor, HAlign::Centre);
    resultLine_->setAlpha(0);
}

void GameOverTorv::addSliderLayer(double top) {
    sliderLayer_ = add<Sprite>();
    sliderLayer_->setPosition(margin, top + ScreenFit::extraHeight(sliderDrop));
    slider_ =
        sliderLayer_->add<ui::slider::Slider>(contentWid, scaled(rowHeight), TorvWrapper::minBet, TorvWrapper::maxBet,
                                              Callback<double>{this, &GameOverTorv::onSlider});
    const char* advice = TorvWrapper::betsAvailable == 0
                             ? "No tickets found! \nCollect golden tickets in the game to be able to bet!"
                             : "Drag the golden coin to increase your bet amount";
    const auto hint = utils::DrawUtils::createSmallLabel(sliderLayer_, 0, scaled(rowHeight) + 0.2 * margin, contentWid,
                                                         advice, 17 * scaleFactor);
    hint->setColor(Config::goldenTextColor);
    // The advice may wrap, so the room for the buttons is reckoned from its measured bottom.
    buttonsTop_ = hint->bounds().bottom() + 0.3 * margin;
    // No bet can be placed while the connection is lost, so the way on is offered at once.
    addButtons(storage->alreadyBet() || torv->disconnected());
}

void GameOverTorv::addButtons(bool withBetLater) {
    const bool hasTickets = TorvWrapper::betsAvailable > 0;
    const double height = 1.8 * buttonLabelSize;
    // The buttons stand at the foot of the screen unless the advice reaches further down. The
    // position is relative to the slider layer: with a screen of 800, a frame of 20, a button of
    // 60 and the layer at 500, the foot is at 220, but advice that needs 240 wins.
    Rect box(0, std::max(buttonsTop_, hei - frameBorderHei - height - sliderLayer_->y()), contentWid, height);
    // Without tickets there is nothing to put off, so the request for the second button is ignored
    // and "Continue" takes the full width.
    if (hasTickets && withBetLater) {
        box.width = contentWid / 2.0 - 0.2 * margin;
        betLaterButton_ =
            look::addButton(sliderLayer_, box, "Bet later", {this, &GameOverTorv::betLater}, look::Presses::One);
        betLaterButton_->setAlpha(0.75);
        box.x = contentWid / 2.0 + 0.1 * margin;
    }
    // Both labels lead to `bet`, which leaves the screen when there are no tickets.
    betButton_ = look::addButton(sliderLayer_, box, hasTickets ? "Bet!" : "Continue", {this, &GameOverTorv::bet});
}

void GameOverTorv::offerBetLater() {
    // Can be called after each failed attempt: once the second button is there, nothing more is
    // done.
    if (betLaterButton_ || TorvWrapper::betsAvailable == 0)
        return;
    // The single button fills the row, so it is removed and both are built anew at half width.
    betButton_->removeFromParent(true);
    addButtons(true);
}

void GameOverTorv::onSlider(double steps) {
    // The first move ends the opening roll, which would otherwise go on writing over the chosen
    // amount. If the roll had not begun, the value is still transparent and must be made visible
    // here. The exchange leaves null behind, so later moves skip this.
    if (const auto counter = std::exchange(betCounter_, nullptr)) {
        counter->endOwned();
        betValue_->setAlpha(1);
    }
    // The cast drops any fraction: 3.7 steps count as 3.
    coinsToBet = TorvWrapper::betCoins(static_cast<unsigned>(steps));
    betValue_->setText(look::amount(coinsToBet));
}

void GameOverTorv::bet() {
    if (TorvWrapper::betsAvailable == 0)
        return leaveWithAds();
    if (torv->disconnected()) {
        rootInst->showAlert("Please try in few seconds, trying to restore connection to the server!");
        return offerBetLater();
    }

    // Set before the request goes out, so that `close` and `onDisconnected` already find the bet
    // under way.
    betting_ = true;
    --TorvWrapper::betsAvailable;
    // The request carries the stake divided by the multiplier and not the coins on the screen.
    torv->placeBet(coinsToBet / TorvWrapper::betMultiplier, {this, &GameOverTorv::onBetPlaced},
                   {this, &GameOverTorv::onBetFailed});
    showMachine(true, 0.3);
    // Shows the stake leaving the bank. The target is read after `placeBet` has been called, and
    // `onBetFailed` breaks this count off and writes the old sum back.
    header_->coinCounter->setFromTo(torv->player().coins, torv->coinTotalBeforeCharmsWon);
    machine_->spinIdle();
    trackEvent("torvale", "betPlaced", static_cast<int>(slider_->value));
}

void GameOverTorv::betLater() {
    leaveWithAds();
    trackEvent("torvale", "betLater_betPage");
}

// Fades between the slider and the machine. While the machine is shown, the button and the slider
// take no touches, so neither a second bet nor a changed stake can interfere with the running one.
void GameOverTorv::showMachine(bool shown, double sliderSeconds) {
    betButton_->setEnabled(!shown);
    sliderLayer_->setTouchable(!shown);
    tweenTo(sliderLayer_, sliderSeconds).autoAlpha(shown ? 0 : 1).ease(Ease::SineOut).survivesStopAll();
    tweenTo(machine_, fadeSeconds).autoAlpha(shown ? 1 : 0).ease(Ease::SineOut).survivesStopAll();
}

// For a bet of 100, a win of 1 to 100 gives bananas, 101 to 199 oranges, 200 to 299 cherries, and
// 300 or more bars. The tests run upwards, so each one relies on those before it having failed.
SlotMachine::Result GameOverTorv::reelsFor(unsigned won, unsigned bet) {
    if (won == 0)
        return SlotMachine::loseResult();
    if (won <= bet)
        return SlotMachine::winResult(SlotMachine::BANANA);
    if (won < 2 * bet)
        return SlotMachine::winResult(SlotMachine::ORANGE);
    return SlotMachine::winResult(won < 3 * bet ? SlotMachine::CHERRY : SlotMachine::BAR);
}

void GameOverTorv::onBetPlaced() {
    // Remembered in storage, so that later bet screens offer "Bet later" from the start.
    if (!storage->alreadyBet())
        storage->setAlreadyBet(true);
    const unsigned won = torv->spinBetWinning;
    // The text can be set before the reels stop, because the line stays transparent until
    // `onReelsStopped`.
    resultLine_->setText(won > 0 ? "Won " + look::amount(won) + "!" : "No Coins Won!");
    machine_->spin(reelsFor(won, coinsToBet));
}

void GameOverTorv::onBetFailed() {
    // Cleared first, because `close` and `onDisconnected` hold back while it is set.
    betting_ = false;
    betFailed_ = true;
    // The service has not confirmed the bet, so it costs neither the ticket nor the coins.
    ++TorvWrapper::betsAvailable;
    // The count must stop before the sum is written, or its next tick would write over it.
    header_->coinCounter->clean();
    header_->setTotalCoins(torv->player().coins);
    machine_->stopSpin();
    // Offline, the screen goes as it goes when the device goes offline; it only stayed for the bet.
    if (!Engine::ONLINE)
        return BettingScreen::onDisconnected();
    // This enables the present button again; `offerBetLater` may then replace it with a pair.
    showMachine(false, fadeSeconds);
    offerBetLater();
}

void GameOverTorv::onReelsStopped() {
    const bool won = torv->spinBetWinning > 0;
    if (won) {
        coins_->renderBet(slotRect_);
        sound_mgr->playWinningLoop();
    }
    // The text is final by now, so the pivot fits it and the line sits in the middle of the reels.
    resultLine_->alignPivot();
    resultLine_->setPosition(slotRect_.centre());
    // Gold cannot be read on the pale reels.
    const Rect band = resultLine_->localBounds().inflated(scaled(14), 0);
    // Goes in at index 0 to lie behind the letters. As a child of the line it blinks with it.
    resultLine_->addChildAt(utils::DrawUtils::createQuadFromRect(band, 0x011335, 0.85), 0);
    // The first pass fades in and each repeat turns back, so seven passes are one and six repeats.
    // That makes 3.5 seconds for a win and 2.5 for a loss before the result screen comes.
    tweenTo(resultLine_, blinkSeconds)
        .alpha(1)
        .ease(Ease::SineOut)
        .yoyo((won ? blinksOfAWin : blinksOfALoss) - 1)
        .survivesStopAll()
        .onComplete({this, &GameOverTorv::replaceWith<GameOverWonTorv>});
}

void GameOverTorv::close() {
    // While the connection is lost, or once a bet has failed, the key leads on as "Bet later" does; a bet that was
    // placed plays out.
    if ((torv->disconnected() || betFailed_) && !betting_)
        TorvWrapper::betsAvailable == 0 ? leaveWithAds() : betLater();
}

void GameOverTorv::onDisconnected() {
    // A device that goes offline during a bet is dealt with in `onBetFailed`, if the bet fails.
    if (!betting_)
        BettingScreen::onDisconnected();
}

void GameOverTorv::cleanUp() {
    coins_->clean();
    // The loop was started only by a win, but it is stopped here whatever the outcome.
    sound_mgr->stopWinningLoop();
    BettingScreen::cleanUp();
}

} // namespace game::torv
