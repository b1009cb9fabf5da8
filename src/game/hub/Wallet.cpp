/*
 * Keeps the coin balance in memory and in local storage, and routes purchases, rewards and watched
 * videos through one method, award. That method wraps the goods and the new balance in a single
 * transaction, and setBalance then announces the change.
 */
#include "game/hub/Wallet.hpp"

#include "game/Prelude.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/StoredValues.hpp"
#include "runtime/storage/Transaction.hpp"

#include <algorithm>

namespace game::hub {

Wallet::Wallet(int balance, Callback<> onChanged) : balance_(balance), onChanged_(std::move(onChanged)) {}

void Wallet::setBalance(int coins) {
    // A balance beyond what the next start can read would come back as none at all.
    balance_ = utils::storable<int>(coins);
    utils::LocalStorage::getInstance()->cacheNumTokens(balance_);
    onChanged_();
}

bool Wallet::buy(int price, const Writes& deliver) {
    // Checked before the preview, so a preview also refuses a price that is too high.
    if (balance_ < price)
        return false;
    if (previewing)
        return true;
    // A negative price charges nothing: -5 becomes 0 and adds no coins.
    award(-std::max(price, 0), deliver);
    return true;
}

void Wallet::award(int coins, const Writes& alongside) {
    if (previewing)
        return;
    const runtime::storage::Transaction exchange;
    // The goods come first: should they throw, nothing has been charged.
    if (alongside)
        alongside();
    // Added in 64 bits, so that a large sum is limited by storable and does not overflow first.
    setBalance(utils::storable<int>(std::int64_t{balance_} + coins));
}

void Wallet::playVideoFor(Video video, int coins, Callback<bool> onClosed) {
    auto settle = [this, coins, onClosed, settled = false](bool granted) mutable {
        // Only the first answer counts; a repeated one would award the coins twice.
        if (std::exchange(settled, true))
            return;
        if (granted)
            award(coins);
        onClosed(granted);
    };
    auto* gateway = platform::PlatformWrapper::getInstance();
    if (video == Video::Helper)
        gateway->showHelperAd({this, settle});
    else
        gateway->showSuccessAd({this, settle});
}

} // namespace game::hub
