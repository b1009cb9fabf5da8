/*
 * Chooses between two fixed sets of coin art and text colour. Both are static constants, so the
 * reference that `of` returns stays valid for the whole run.
 */
#include "game/ui/CoinLook.hpp"

#include "game/platform/PlatformWrapper.hpp"
#include "game/utils/LocalStorage.hpp"

namespace game::ui {

bool CoinLook::isSilver() {
    return platform::PlatformWrapper::useTorvale && utils::LocalStorage::getInstance()->torvaleOptIn();
}

const CoinLook& CoinLook::of(bool silver) {
    static constexpr CoinLook goldLook{"piece6/diamond", "piece6/diamond0009", "gold", 0xFEDF39};
    static constexpr CoinLook silverLook{"piece0/diamond", "piece0/diamond0006", "silver", 0xDEDEDE};
    return silver ? silverLook : goldLook;
}

} // namespace game::ui
