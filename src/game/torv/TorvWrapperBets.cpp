// The partner session's charms, bets and level-ups.

#include "game/Root.hpp"
#include "game/torv/Replies.hpp"
#include "game/torv/TorvWrapper.hpp"

namespace game::torv {

void TorvWrapper::refreshCharmsInfo(Callback<> onDone) {
    onCharmsRefreshed_ = std::move(onDone);
    requestCharms();
}

void TorvWrapper::requestCharms() {
    torvale.getCharms({this, &TorvWrapper::onCharms});
}

void TorvWrapper::onCharms(const std::string& reply) {
    const auto charms = replies::charms(reply);
    charmList.clear();
    charmsById.clear();
    // The list and the map share one object for each charm, so a change through either shows in
    // both. The objects are new with each answer, and a reference kept from before goes on showing
    // the old data.
    for (const vo::CharmVO& charm : charms)
        charmsById[charm.uid] = charmList.emplace_back(std::make_shared<vo::CharmVO>(charm));
    onCharmsRefreshed_();
}

unsigned TorvWrapper::bankAfter(unsigned cost) const {
    const unsigned coins = player().coins;
    // Subtracting at most what is there keeps the unsigned result from wrapping: 100 coins less a
    // cost of 150 give 0.
    return coins - std::min(coins, cost);
}

// A call with `onSuccess` opens a bet, and one without plays its next spin. An amount of 4 becomes
// 6 steps, or 300 coins, played as three spins of 2 coins on each of 50 lines. Passing the 6 back
// in gives 6 again, so the spins stay equal.
void TorvWrapper::placeBet(unsigned amount, Callback<> onSuccess, Callback<> onError) {
    betAmount_ = betSteps(amount);
    if (onSuccess) {
        spinBetWinning = 0;
        coinTotalBeforeCharmsWon = bankAfter(betCoins(betAmount_));
        // Opens an empty list for this bet. Without one, `onCharmReward` drops what it is sent.
        rewardCharms.emplace();
        rewardCharmsById.clear();
        spinsDone_ = 0;
        onBetSuccess_ = std::move(onSuccess);
        onBetError_ = std::move(onError);
    }
    torvale.spin(betMultiplier, static_cast<int>(betAmount_ / spinsPerBet), {this, &TorvWrapper::onSpinSuccess},
                 {this, &TorvWrapper::onSpinError});
    spinAnswer_.start({this, &TorvWrapper::onSpinUnconfirmed});
}

void TorvWrapper::onSpinSuccess(const std::string& reply) {
    // Each spin is answered once: an answer to a bet that has already failed must not count for the next one.
    if (!spinAnswer_.end())
        return;
    if (!replies::isObject(reply)) {
        logAs("the answer to a spin cannot be read:")(reply);
        return onSpinUnconfirmed();
    }
    spinBetWinning += replies::amountIn(reply, "totalCoinsWon");
    if (++spinsDone_ < spinsPerBet)
        return placeBet(betAmount_);
    // Both callbacks are cleared before the call, so the screen may place its next bet from inside
    // it.
    onBetError_ = nullptr;
    std::exchange(onBetSuccess_, nullptr)();
}

void TorvWrapper::onSpinError(const std::string& reply) {
    if (!spinAnswer_.end())
        return;
    if (!checkTimeout(reply, "Betting"))
        root_.showAlert("Sorry, there was a problem with your bet please try changing the amount and try again");
    failBet();
}

void TorvWrapper::onSpinUnconfirmed() {
    root_.showAlert(
        "Your bet could not be confirmed, so your ticket is given back. Please try again in a few seconds.");
    failBet();
}

// Drops the success callback and empties the other before calling it, so the handler can safely
// place a new bet.
void TorvWrapper::failBet() {
    onBetSuccess_ = nullptr;
    std::exchange(onBetError_, nullptr)();
}

void TorvWrapper::onCharmReward(const std::string& reply) {
    if (reply.empty())
        return;
    const auto rewards = replies::charmRewards(reply);
    if (!rewards || !rewardCharms)
        return logAs("dropped a charmReward:")(reply);
    // Rewards for one charm add up over the bet's spins: 20 and then 30 make a single entry of 50.
    // `usedPerc` is a state and not a sum, so the latest value replaces the earlier one.
    for (const vo::RewardCharmVO& paid : *rewards) {
        RewardRef& total = rewardCharmsById[paid.uid];
        if (!total)
            total = rewardCharms->emplace_back(std::make_shared<vo::RewardCharmVO>(vo::RewardCharmVO{paid.uid}));
        total->reward += paid.reward;
        total->usedPerc = paid.usedPerc;
    }
}

void TorvWrapper::onLevelUpClaimed(const std::string& reply) {
    levelUpCoinsEarned = replies::amountIn(reply, "coinsEarned");
    showLevelUp = true;
}

} // namespace game::torv
