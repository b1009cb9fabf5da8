/*
 * Shows how a bet ended and adds its gains to the bank in a chain of callbacks, each step starting
 * when the one before has finished. All steps build on the session's `coinTotalBeforeCharmsWon`,
 * so a gain has to be booked there before the next step reads it. The buttons depend on the
 * tickets left and lead to another bet, out of the screen or to the page for spending.
 */
#include "game/torv/GameOverWonTorv.hpp"

#include "game/ScreenFit.hpp"
#include "game/torv/GameOverTorv.hpp"
#include "game/torv/LevelUpOverlay.hpp"
#include "game/torv/Look.hpp"
#include "game/torv/SpendWinnings.hpp"
#include "game/torv/TorvWrapper.hpp"
#include "runtime/motion/Timers.hpp"

#include <fmt/core.h>

namespace game::torv {
namespace {

constexpr double bankDelay = 1;
/// On a tall phone the lines of the result stand further apart.
constexpr double lineSpread = 0.04;

} // namespace

// Both numbers are copied, so the texts, the buttons and `close` agree for as long as the screen
// stands.
GameOverWonTorv::GameOverWonTorv() : won_(torv->spinBetWinning), tickets_(TorvWrapper::betsAvailable) {
    // A notice that it opens takes the key and then gives it back here, and not to the level.
    keepBackKey();
    addHeader();
    // The header starts without the win, which `countWin` adds after the delay.
    header_->setTotalCoins(torv->coinTotalBeforeCharmsWon);
    addTexts();
    addButtons();
    startTimeout(bankDelay, {this, &GameOverWonTorv::countWin});
    trackScreenView("torvale_betResult");
}

void GameOverWonTorv::addTexts() {
    addLine(won_ > 0 ? "Congratulations!" : "Sorry!", look::title(42));
    addLine(won_ > 0 ? "You won" : "No win this time!", look::title(28), 1.2);
    // This counter starts at once, so the amount rolls here before the bank begins to count.
    winCounter_ = make<Counter>(addLine(look::amount(won_), look::goldenTitle(52)));
    addLine("Charms bonus", look::title(28), 1.2);
    charmBonus_ = addLine("0", look::goldenTitle(52));
    addLine(fmt::format("You have {}{} remaining...", tickets_, tickets_ == 1 ? " bet" : " bets"), look::title(24))
        ->setAlpha(0.75);
}

TextField* GameOverWonTorv::addLine(const std::string& text, const TextFormat& format, double spacing) {
    const auto line = look::addLine(this, margin, nextY, text, format, spacing);
    moveBelow(line, ScreenFit::rowSpread(lineSpread));
    return line;
}

void GameOverWonTorv::addButtons() {
    using look::Presses;
    const double gap = 0.2 * margin;
    // What two rows of buttons may share once the gaps are taken off. If 200 are free and the
    // tallest button is 80, each row gets 80 and the block moves down by 100 - 80 = 20.
    const double free = hei - nextY - scaled(4) - 3 * gap;
    const double height = std::trunc(std::min(free / 2, look::tallestButton * scaleFactor));
    const double top = nextY + scaled(4) + std::trunc(free / 2 - height);
    const auto row = [&](double y) { return Rect(margin, y, contentWid, height); };

    // With tickets the split row is on top and spending below it. Without them spending moves up
    // and "Continue" takes the lower row.
    if (tickets_ > 0) {
        Rect half(margin, top, contentWid / 2.0 - gap, height);
        look::addButton(this, half, "Bet later", {this, &GameOverWonTorv::betLater}, Presses::One)->setAlpha(0.75);
        half.x = halfWid + 0.1 * margin;
        look::addButton(this, half, "Bet again!", {this, &GameOverWonTorv::betAgain}, Presses::One);
    } else {
        look::addButton(this, row(top + height + 2 * gap), "Continue", {this, &GameOverWonTorv::playNextLevel});
    }
    look::addButton(this, row(top + gap + (tickets_ > 0 ? height : 0)), "Spend your winnings!",
                    {this, &GameOverWonTorv::spendWinnings});
}

void GameOverWonTorv::countWin() {
    const unsigned bank = torv->coinTotalBeforeCharmsWon;
    header_->coinCounter->setFromTo(bank, bank + won_, {this, &GameOverWonTorv::countCharmBonus});
}

void GameOverWonTorv::countCharmBonus() {
    // Booked only after its count, and before the charms, which add to this total. With 1000 in
    // the bank and a win of 200, the charms start from 1200.
    torv->coinTotalBeforeCharmsWon += won_;
    header_->showCharmsBonus(charmBonus_, {this, &GameOverWonTorv::showLevelUp});
}

void GameOverWonTorv::showLevelUp() {
    // Reading the flag also clears it, so a level-up is announced once and not again after the
    // next bet.
    if (!std::exchange(torv->showLevelUp, false))
        return;
    const auto countBonus = [this] {
        // Read when the overlay closes, by which time the charm bonus is in the total.
        const unsigned bank = torv->coinTotalBeforeCharmsWon;
        header_->coinCounter->setFromTo(bank, bank + torv->levelUpCoinsEarned);
    };
    add<LevelUpOverlay>()->onClosed = {this, countBonus};
}

void GameOverWonTorv::betAgain() {
    trackEvent("torvale", "betAgain", static_cast<int>(tickets_));
    replaceWith<GameOverTorv>();
}

void GameOverWonTorv::betLater() {
    trackEvent("torvale", "betLater_resultPage");
    leaveWithAds();
}

void GameOverWonTorv::playNextLevel() {
    trackEvent("torvale", "playNextLevel");
    leaveWithAds();
}

void GameOverWonTorv::spendWinnings() {
    trackEvent("torvale", "spendYourWinnings", static_cast<int>(tickets_));
    add<SpendWinnings>();
}

void GameOverWonTorv::close() {
    // Without tickets this does the same as "Continue"; otherwise the screen just removes itself.
    tickets_ == 0 ? playNextLevel() : removeFromParent(true);
}

} // namespace game::torv
