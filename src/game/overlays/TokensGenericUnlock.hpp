#pragma once

#include "game/hub/Wallet.hpp"
#include "game/overlays/Dialog.hpp"

namespace game::ui {
class IconButton;
class MenuButton;
} // namespace game::ui

namespace game::overlays {

/// The two halves of a sale. Seconds pass between them, in which the player may close the offer and tap the goods
/// again: so a seller asks the store whether they are locked, never its button.
struct Purchase {
    /// Stores the unlock. It runs as "Buy" is pressed, in one write with the payment, and touches no screen.
    hub::Wallet::Writes deliver;
    /// Shows the unlock. It runs when the coins have landed, also if the offer was closed meanwhile.
    Callback<> onPurchaseMade;
};

/// Offers something for coins or, to a player who has too few, the ways to earn them:
///
///     add<TokensGenericUnlock>(TokensGenericUnlock::UNLOCK_AVATAR,
///                              Purchase{[id] { unlockAvatar(id); }, {this, &Avatars::redraw}}, header, caption, 5);
class TokensGenericUnlock : public Dialog {
public:
    static constexpr const char* UNLOCK_ART_GALLERY = "unlock_art_gallery";
    static constexpr const char* UNLOCK_LEVELS = "unlock_levels";
    static constexpr const char* UNLOCK_DIFFICULTY = "unlock_difficulty";
    static constexpr const char* UNLOCK_HINTS = "unlock_hints";
    static constexpr const char* UNLOCK_PLAY_MODES = "unlock_play_modes";
    static constexpr const char* UNLOCK_AVATAR = "unlock_avatar";
    static constexpr const char* UNLOCK_WALLPAPER = "unlock_wallpaper";

    static constexpr const char* USER_ACTION_BUY = "buy";
    static constexpr const char* USER_ACTION_CANCEL = "cancel";
    static constexpr const char* USER_ACTION_LEAVE = "leave";
    /// How the last offer ended: "buy" or "leave". It is "cancel" only before the first.
    static inline std::string& lastUserAction = perGame<std::string>(USER_ACTION_CANCEL);

    /// The offer takes the picture as its own child. `onCloseCallback` runs when the player has closed the offer.
    TokensGenericUnlock(std::string unlockType, Purchase purchase, std::string header = {}, std::string caption = {},
                        int price = 200, Node* picture = nullptr, Callback<> onCloseCallback = {},
                        const std::string& screenName = {});

    /// The counter of the price.
    Ref<ui::CoinCounter> coinCounter;

protected:
    void createContent() override;
    void playTransitionOut() override;
    void close() override;
    void onRemovedFromStage() override;

    bool paid() const { return paid_; }

private:
    bool affordable() const;

    void addTitle(const std::string& text, double size);
    void showBuyView();
    void showShortOfCoinsView();
    void addButton(const std::string& label, int width, void (TokensGenericUnlock::*action)(), bool withCoin = false);
    void enableButtons(bool enabled);
    void onBalanceRaised();
    /// Draws the panel around the content, and higher up if it would reach below the screen.
    void fitPanel();

    void watchVideo();
    void onVideoClosed(bool granted);
    void loadMinigames();
    void loadDailyReward();
    void buy();

    std::string unlockType_;
    Purchase purchase_;
    std::string header_;
    std::string caption_;
    int price_;
    Ref<Node> picture_;

    /// Holds the buy view or the short-of-coins view.
    Ref<Sprite> viewLevel;
    std::vector<Ref<ui::MenuButton>> buttons_;
    Ref<ui::IconButton> closeButton_;
    /// What a tall screen adds to the gap between two rows of the offer, and half of it between two buttons.
    int rowSpread_ = 0;
    /// The first from when the entrance turns back, the second from when the fade begins.
    bool leaving_ = false;
    bool closing_ = false;
    bool rewarding_ = false;
    bool paid_ = false;
    bool landed_ = false;
};

} // namespace game::overlays
