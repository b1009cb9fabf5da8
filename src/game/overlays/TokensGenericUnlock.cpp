/*
 * Sells an unlock for coins, or shows a player who has too few some ways to earn them. The
 * constructor builds the page, fits the panel to it and starts the entrance, while createContent()
 * picks the view by comparing balance and price. A paid video or the daily reward leads to
 * onBalanceRaised(), which brings in the buying view once the balance suffices. buy() has the
 * wallet charge and deliver at once; the coins that fly afterwards only delay the removal of the
 * offer and the seller's callback. The flags `leaving_`, `closing_`, `rewarding_` and `paid_`
 * decide which of these steps may still run.
 */
#include "game/overlays/TokensGenericUnlock.hpp"

#include "game/Config.hpp"
#include "game/Root.hpp"
#include "game/ScreenFit.hpp"
#include "game/overlays/CoinRow.hpp"
#include "game/overlays/DailyReward.hpp"
#include "game/overlays/LotteryUnavailable.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/CoinLook.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/LocalStorage.hpp"
#include "game/utils/log.hpp"

namespace game::overlays {

using utils::DrawUtils;

namespace {

/// Of a tall screen's extra height, what each gap between the offer's rows grows by, so that the panel fills out the
/// middle of the screen rather than leaving the dimmed page beneath it as a wide empty band.
constexpr double rowSpreadShare = 0.15;

} // namespace

TokensGenericUnlock::TokensGenericUnlock(std::string unlockType, Purchase purchase, std::string header,
                                         std::string caption, int price, Node* picture, Callback<> onCloseCallback,
                                         const std::string& screenName)
    : Dialog(std::move(onCloseCallback)), unlockType_(std::move(unlockType)), purchase_(std::move(purchase)),
      header_(std::move(header)), caption_(std::move(caption)), price_(std::max(price, 0)), picture_(picture) {
    log("TokensGenericUnlock | opened by " + screenName);
    // Needed before the page is built, since createContent() and the views add it to their gaps.
    rowSpread_ = static_cast<int>(ScreenFit::rowSpread(rowSpreadShare));
    // A picture needs more room, so the panel starts higher: on a screen 1000 high at 100 instead
    // of 300.
    setup(static_cast<int>(hei * (picture ? 0.1 : 0.3)), true);
    fitPanel();
    closeButton_ = addCloseButton({this, &TokensGenericUnlock::playTransitionOut});
    showAvailableCoins();

    enterGameScreen("TokenUnlock");
    hideCrossPromoAd();
    keepBackKey();
    animateIn();
    trackScreenView("tokensUnlock_" + unlockType_);
}

void TokensGenericUnlock::createContent() {
    if (!header_.empty()) {
        addTitle(header_, scaled(32));
        nextY += rowSpread_;
    }
    nextY += vMargin;
    if (caption_.empty()) {
        nextY += vMargin;
    } else {
        addTitle(caption_, scaled(30));
        nextY += rowSpread_;
    }

    const auto priceRow = createCoinStatus("Price:", price_);
    // Kept because buy() passes this counter to the flight of the coins.
    coinCounter = placeCoinRow(contentLevel, priceRow, Point(halfWid, nextY));
    enter(priceRow);
    moveBelow(priceRow, vMargin + rowSpread_);

    // The view has a level of its own, whose rows count from 0, so it can be swapped without
    // touching the titles and the price above it.
    viewLevel = contentLevel->add<Sprite>();
    viewLevel->setName("viewLevel");
    viewLevel->setY(nextY);
    affordable() ? showBuyView() : showShortOfCoinsView();
    for (Node* item : viewLevel->children())
        if (!dynamic_cast<Sprite3D*>(item))
            enter(item);
    animModifiedHei = header_.empty() ? vMargin : 0;
}

bool TokensGenericUnlock::affordable() const {
    return Root::numTokens() >= price_;
}

void TokensGenericUnlock::addTitle(const std::string& text, double size) {
    const auto title = DrawUtils::createTitleLabel(contentLevel, margin, nextY, contentWid, text, size);
    enter(title);
    moveBelow(title, vMargin);
}

void TokensGenericUnlock::showBuyView() {
    // This view may replace the short-of-coins view, so the old buttons must leave both the level
    // and `buttons_`, or enableButtons() would go on reaching them.
    viewLevel->removeChildren(true);
    buttons_.clear();
    nextY = 0;
    if (picture_) {
        viewLevel->addChild(picture_);
        // Scaled before it is measured, as the bounds depend on the scale. The move then centres
        // the picture and brings its top to 0 wherever its origin lies: bounds that start at -40
        // move down by 40.
        picture_->scaleToHeight(hei * 0.18);
        const Rect bounds = picture_->bounds();
        picture_->moveBy(halfWid - bounds.centre().x, -bounds.y);
        nextY = static_cast<int>(bounds.height) + 2 * vMargin + rowSpread_;
    }
    const int width = contentWid - 2 * static_cast<int>(contentWid * 0.06);
    addButton("Buy", width, &TokensGenericUnlock::buy);
    addButton("Cancel", width, &TokensGenericUnlock::close);
}

void TokensGenericUnlock::showShortOfCoinsView() {
    nextY = 0;
    moveBelow(DrawUtils::createTitleLabel(viewLevel, btnXpos, 0, btnWidth, "You don't have enough coins!",
                                          paragraphTextSmallSize),
              vMargin + rowSpread_);
    if (config->ad_useAdVideoButtons && config->videoAwardCost > 0 && platform->helperAdReady()) {
        // The colour is padded to six hex digits, so that 0x00FF80 gives 00ff80 and not ff80.
        const auto label = fmt::format("Watch an ad for <font color=\"#{:06x}\">{}</font>",
                                       ui::CoinLook::of(useSilver).color, config->videoAwardCost);
        addButton(label, contentWid, &TokensGenericUnlock::watchVideo, true);
    }
    addButton("Mini Games", contentWid, &TokensGenericUnlock::loadMinigames);
    addButton("Daily Reward", contentWid, &TokensGenericUnlock::loadDailyReward);
}

void TokensGenericUnlock::addButton(const std::string& label, int width, void (TokensGenericUnlock::*action)(),
                                    bool withCoin) {
    // The flag is read at the press, so a button pressed during the exit does nothing.
    const auto onSelected = [this, action] {
        if (!leaving_)
            (this->*action)();
    };
    const auto button = viewLevel->add<ui::MenuButton>(width, scaled(60), label, buttonLabelSize,
                                                       Callback<const std::string&>{this, onSelected}, withCoin);
    button->setPosition((wid - width) / 2, nextY);
    nextY += scaled(60) + vMargin + rowSpread_ / 2;
    buttons_.push_back(button);
}

void TokensGenericUnlock::enableButtons(bool enabled) {
    for (const auto& button : buttons_)
        button->setEnabled(enabled);
}

void TokensGenericUnlock::onBalanceRaised() {
    playerCoins->setAmount(Root::numTokens());
    if (!affordable())
        return enableButtons(true);

    // The two views differ in height, and the panel follows.
    const double formerHeight = viewLevel->height();
    showBuyView();
    // Only the difference is applied: if the view shrinks from 300 to 240, the content loses 60.
    contentHei += static_cast<int>(viewLevel->height() - formerHeight);
    fitPanel();
}

void TokensGenericUnlock::fitPanel() {
    const int panelHeight = contentHei + 2 * frameBorderHei + 3 * vMargin;
    // Moves the panel up just far enough to fit: with a height of 1000, a panel of 800 at 300 goes
    // to 200. One taller than the screen starts at 0.
    panelY = std::clamp(hei - panelHeight, 0, panelY);
    // Spread out on a tall screen, the panel may grow past the middle from where the layout puts it, and then rises.
    if (rowSpread_ > 0)
        panelY = std::min(panelY, (hei - panelHeight) / 2);
    // createBG() adds a whole new ground, so the former one has to go first. It may also change
    // `panelY`, which is why the content is placed after it.
    bgLevel->removeChildren(true);
    createBG(true);
    contentLevel->setY(panelY + frameBorderHei);
}

void TokensGenericUnlock::watchVideo() {
    // The video button is the first in `buttons_`, because showShortOfCoinsView() adds it before
    // the others.
    buttons_.front()->setEnabled(false);
    rootInst->wallet().playVideoFor(hub::Wallet::Video::Helper, config->videoAwardCost,
                                    {this, &TokensGenericUnlock::onVideoClosed});
}

void TokensGenericUnlock::onVideoClosed(bool granted) {
    if (leaving_)
        return;
    // While the reward is being counted, this flag blocks both ways out of the offer. It is
    // cleared before onBalanceRaised() runs. Without an award the buttons come back at once, the
    // video's included.
    rewarding_ = granted;
    enableButtons(!granted);
    closeButton_->enabled = !granted;
    if (!granted)
        return;
    const auto onCounted = [this] {
        rewarding_ = false;
        closeButton_->enabled = true;
        onBalanceRaised();
    };
    showCoinsRewardAnimation(config->videoAwardCost, {this, onCounted});
}

void TokensGenericUnlock::loadMinigames() {
    lastUserAction = USER_ACTION_LEAVE;
    trackEvent("tokensUnlock", "loadMinigames");
    loadPageByID("minigames");
}

void TokensGenericUnlock::loadDailyReward() {
    trackEvent("tokensUnlock", "loadDailyReward");
    // With no lottery to play, the offer stays open beneath the notice and `lastUserAction` keeps
    // its value.
    if (!storage->isLotteryAvailable()) {
        add<LotteryUnavailable>();
        return;
    }
    lastUserAction = USER_ACTION_LEAVE;
    // The reward opens on top of the offer, which looks at the balance again when called back and
    // may then turn into the buying view.
    add<DailyReward>(false, Callback<>{this, &TokensGenericUnlock::onBalanceRaised});
}

void TokensGenericUnlock::buy() {
    trackEvent("tokensUnlock", "buyPressed");
    if (paid_)
        return;
    try {
        // A refusal leaves `paid_` unset and the offer open, so "Buy" can be pressed again.
        if (!rootInst->wallet().buy(price_, purchase_.deliver))
            return;
    } catch (const hub::NotDelivered& failure) {
        rootInst->showAlert(failure.what()); // and nothing has been charged
        close();
        return;
    }
    // Set as soon as the wallet has accepted, not at the landing, so that a press while the coins
    // fly cannot charge twice.
    paid_ = true;
    enableButtons(false);

    // The wallet owns the landing, since the offer may be closed before it. The offer goes first, because an overlay
    // that leaves takes the back key from whatever the seller has opened by then.
    const auto onLanded = [offer = Weak(this), onPurchaseMade = purchase_.onPurchaseMade] {
        lastUserAction = USER_ACTION_BUY;
        if (offer) {
            // Must come before the removal, because onRemovedFromStage() would otherwise turn
            // "buy" back into "leave" before the seller is called.
            offer->landed_ = true;
            offer->removeFromParent(true);
        }
        onPurchaseMade();
    };
    playerCoins->transferCoins(price_, coinCounter, {&rootInst->wallet(), onLanded}, this, true);
}

void TokensGenericUnlock::playTransitionOut() {
    // A second request to leave is dropped, as is one made while a reward is being counted.
    if (leaving_ || rewarding_)
        return;
    leaving_ = true;
    Dialog::playTransitionOut();
}

void TokensGenericUnlock::close() {
    // Tests `closing_` rather than `leaving_`, since an exit begun by playTransitionOut() has
    // already set `leaving_` and must still be able to close.
    if (closing_ || rewarding_ || gameInsideConfigurator)
        return;
    leaving_ = closing_ = true;
    lastUserAction = USER_ACTION_LEAVE;
    Dialog::close();
}

void TokensGenericUnlock::onRemovedFromStage() {
    // The page may change beneath the offer, and whoever asks then must not be told of an earlier purchase.
    if (!landed_)
        lastUserAction = USER_ACTION_LEAVE;
    Dialog::onRemovedFromStage();
}

} // namespace game::overlays
