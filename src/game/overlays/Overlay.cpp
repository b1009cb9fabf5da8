/*
 * Carries an overlay through its life: `setup` builds and measures the content, `animateIn`
 * strings the collected entrance tweens into one timeline, and leaving either reverses that
 * timeline or fades the whole overlay. `createContent` fills `usedTweens` through `enter` and
 * `slideIn`, and their order there is the order of appearance. The back key belongs to the newest
 * overlay and goes back to the topmost registered keeper when an overlay is removed. Overlays that
 * skip `setup` have no `contentLevel`, which several methods here test for.
 */
#include "game/overlays/Overlay.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/Root.hpp"
#include "game/overlays/CoinsStatus.hpp"
#include "game/overlays/LoadingSpinner.hpp"
#include "game/platform/PlatformWrapper.hpp"
#include "game/ui/CoinCounter.hpp"
#include "game/ui/CoinPlate.hpp"
#include "game/ui/MenuButton.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/assets/AssetManager.hpp"

namespace game::overlays {
namespace {

using utils::DrawUtils;

constexpr double fadeInSeconds = 0.9;
constexpr double fadeOutSeconds = 0.7;
constexpr double framesBetweenEntrances = Config::animStagger * 0.6;
/// A button enters from lying almost flat, in radians.
constexpr double entranceTurn = 1.5;
constexpr double coinCaptionSize = 28;

/// The open overlays that the back key returns to, the topmost last.
auto& backKeyKeepers = perGame<std::vector<Weak<Overlay>>>();

} // namespace

Overlay::Overlay(double backdropAlpha) : animSpeed(Config::animSpeed) {
    panelBGAlpha = backdropAlpha;
    // `close` is virtual, so the key reaches the concrete overlay's version without being bound
    // again.
    rootInst->onBackButtonPressed = {this, &Overlay::close};
}

Overlay::~Overlay() = default;

// Must be called from the concrete constructor: during the base constructor, the virtual
// `createContent` would not yet reach the derived class.
void Overlay::setup(int panelTop, bool transparentBG) {
    panelY = panelTop;
    bgLevel = add<Sprite>();
    contentLevel = add<Sprite3D>();
    createContent();
    // Measured before `createBG`, which can then fit the panel to the content. An
    // `animModifiedHei` set in `createContent` counts here; one set later does not.
    contentHei = static_cast<int>(contentLevel->height() + animModifiedHei);
    createBG(transparentBG);
    contentLevel->setY(panelY + panelPadding + frameBorderHei);
    setAlpha(0);
    tweenTo(this, fadeInSeconds).alpha(1).ease(Ease::QuintOut).survivesStopAll();
}

void Overlay::addTorvLogo() {
    const auto logo = contentLevel->add<Image>(assetsManager->getTexture("qz_slots"));
    logo->scaleToWidth(wid * 0.25);
    logo->setPosition(std::trunc(wid - logo->width()) * 0.5, -0.85 * logo->height());
    // Call this from `createContent`, after which `setup` reads the value. A logo 120 high sits at
    // -102, and content measured at 600 with it counts as 480.
    animModifiedHei = -static_cast<int>(logo->height());
}

void Overlay::moveBelow(const Node* item, double gap) {
    nextY = static_cast<int>(item->y() + item->height() + gap);
}

Tween Overlay::enter(Node* item, double frames) {
    const Tween entrance = tweenFrom(item, frames > 0 ? frames : animSpeed).inFrames().survivesStopAll();
    // What the caller adds to the returned tween must also hold for the one stored here, so
    // `Tween` is used as a handle.
    return usedTweens.emplace_back(entrance.alpha(0).ease(Ease::SineOut));
}

void Overlay::slideIn(Node* item, double fromX) {
    usedTweens.push_back(tweenFrom(item, animSpeed).inFrames().survivesStopAll().x(fromX).ease(Ease::BackOut));
}

void Overlay::turnIn(const Sprite& container) {
    // Looks at direct children only, and only at `Sprite3D` ones; a plain label has to be given
    // its entrance in `createContent`.
    for (Node* item : container.children())
        if (dynamic_cast<Sprite3D*>(item))
            enter(item).rotationX(entranceTurn);
}

void Overlay::animateIn() {
    if (contentLevel) {
        turnIn(*contentLevel);
        if (const auto* viewLevel = contentLevel->childByName<Sprite>("viewLevel"))
            turnIn(*viewLevel);
        if (const auto* avatarsGrid = contentLevel->childByName<Sprite>("avatarsGrid"))
            for (Node* avatar : avatarsGrid->children())
                if (dynamic_cast<Sprite*>(avatar))
                    enter(avatar);
    }
    // The close button is a child of the overlay itself, so it must have been added before
    // `animateIn` to be found here and come last.
    if (Node* closeButton = childByName(closeButtonName))
        slideIn(closeButton, wid);

    anim = Timeline::inFrames(this).stagger(usedTweens, framesBetweenEntrances).survivesStopAll();
    anim.onReverseComplete({this, &Overlay::onReverseAnimComplete});
}

void Overlay::playTransitionOut() {
    anim.reverse();
}

void Overlay::onReverseAnimComplete() {
    // The back key may have begun the fade already, and only its end removes the overlay.
    if (!fadingOut_)
        stopTweensOf(this);
    cleanButtons();
}

void Overlay::cleanButtons() {
    if (!contentLevel)
        return;
    // Does not reach buttons that are nested deeper, such as in a container within `contentLevel`.
    for (Node* item : contentLevel->children())
        if (auto* button = dynamic_cast<ui::MenuButton*>(item))
            button->clean();
}

void Overlay::fadeOut(Callback<> afterwards, bool doFadeOut) {
    if (gameInsideConfigurator || fadedOut_)
        return;
    // Ends the fade-in or an earlier fade-out, which would otherwise go on changing the same
    // alpha. An earlier fade's callback goes with it, so the latest one wins.
    stopTweensOf(this);
    fadingOut_ = true;
    const Callback<> finish{this, [this, afterwards] {
                                // Set before the callback, so that a further `fadeOut` from within
                                // it returns at once.
                                fadedOut_ = true;
                                afterwards();
                            }};
    if (doFadeOut)
        tweenTo(this, fadeOutSeconds).alpha(0).ease(Ease::QuintOut).survivesStopAll().onComplete(finish);
    else
        finish();
}

void Overlay::keepBackKey() {
    backKeyKeepers.emplace_back(this);
}

void Overlay::onRemovedFromStage() {
    ScreenBase::onRemovedFromStage();
    // Runs for every overlay that goes, keeper or not. If a keeper lies under an alert, the
    // alert's removal erases nothing of the keeper's entry and gives it the key; with no keeper
    // left, the key is freed.
    std::erase_if(backKeyKeepers, [this](const Overlay* keeper) { return !keeper || keeper == this; });
    if (Overlay* keeper = backKeyKeeper())
        keeper->takeBackKey();
    else
        rootInst->onBackButtonPressed = nullptr;
}

Overlay* Overlay::backKeyKeeper() {
    // Entries are weak, so destroyed overlays are dropped first; otherwise the last entry could be
    // a null that hides a living keeper.
    std::erase_if(backKeyKeepers, [](const Overlay* keeper) { return !keeper; });
    return backKeyKeepers.empty() ? nullptr : backKeyKeepers.back().get();
}

void Overlay::takeBackKey() {
    rootInst->onBackButtonPressed = {this, &Overlay::close};
}

void Overlay::cleanUp() {
    ScreenBase::cleanUp();
    // The timeline's tweens act on the children, so it stops before they are removed.
    anim.stop();
    if (playerCoins)
        playerCoins->cleanUp();
    removeChildren();
}

void Overlay::offset3DTransformClip() {
    if (!contentLevel)
        return;
    // Moves the pivot to the middle, so that the tilt turns about it, without shifting the
    // content. At (0, 200) with a size of 1000 by 600, pivot and position become (500, 300) and
    // (500, 500). A second call finds the same corner, (0, 200).
    const Point corner = contentLevel->position() - contentLevel->pivot();
    const Point centre{std::trunc(contentLevel->width() / 2), std::trunc(contentLevel->height() / 2)};
    contentLevel->setPivot(centre);
    contentLevel->setPosition(corner + centre);
}

void Overlay::applyRotation() {
    easeTowardsTilt(contentLevel);
}

void Overlay::showSpinner(const std::optional<std::string>& txt) {
    // A second call while a spinner is up keeps the first one and its text.
    if (!spinner_)
        spinner_ = add<LoadingSpinner>(txt);
}

void Overlay::removeSpinner() {
    removeChild(std::exchange(spinner_, nullptr));
}

void Overlay::showCrossPromoAd(int /*y*/) {
    if (showPlatformAds && platform::PlatformWrapper::showMoreGamesButton)
        platform->showCrossPromoAd(0.1, 0.02, 0.9, 0.28);
}

void Overlay::hideCrossPromoAd() {
    // Only the first call can reach the platform, so the various ways out may each call this.
    if (!std::exchange(adRemoved, true) && main->showPlatformAds)
        platform->hideCrossPromoAd();
}

void Overlay::showCoinsInfo(bool moveDown, Callback<> afterClosing) {
    add<CoinsStatus>(moveDown, std::move(afterClosing));
}

void Overlay::showAvailableCoins() {
    // On a plate that hides the dimmed coin button beneath, so that one balance shows.
    const auto plate = ui::makeCoinPlateUnder(hei * 0.08, useSilver);
    plate->setTouchable(false);
    // Added before the counter, which therefore draws on top of it.
    addChild(plate);
    playerCoins = add<ui::CoinCounter>(Root::numTokens(), "", useSilver);
    playerCoins->scaleToHeight(hei * 0.08);
}

void Overlay::showCoinsRewardAnimation(int coinAmountAwarded, Callback<> onAnimationFinished,
                                       ui::CoinCounter* removeFromCounter) {
    if (playerCoins)
        playerCoins->showCoinsRewardAnim(coinAmountAwarded, std::move(onAnimationFinished), removeFromCounter);
}

ui::CoinCounter* Overlay::addMoneyLabel(const std::string& text, int money, double yPos) {
    // Without a `contentLevel` the row goes onto the overlay itself, and `yPos` then counts from
    // the overlay's top.
    Sprite* row = contentLevel ? static_cast<Sprite*>(contentLevel) : this;
    const auto caption =
        DrawUtils::createMenuText(row, margin, yPos, wid / 2.0, fontsize * 2, text, coinCaptionSize * scaleFactor,
                                  config->freeHandItalicFont, medTextLeading, HAlign::Right);
    const auto counter = row->add<ui::CoinCounter>(money, "", useSilver);
    counter->scaleToHeight(50 * scaleFactor);
    counter->setPosition(caption->x() + caption->width(), yPos);
    return counter;
}

Ref<Sprite> Overlay::createCoinStatus(const std::string& label, int amount, double labelSize, bool addExl) {
    const auto status = make<Sprite>();
    // A `labelSize` of -1 stands for the default size; other values are used as given, without
    // `scaleFactor`.
    const double size = labelSize == -1 ? coinCaptionSize * scaleFactor : labelSize;
    const auto caption = DrawUtils::createTitleLabel(status, 0, 0, scaled(50), label, size, AutoSize::BothDirections);
    caption->setName("label");
    const auto counter = status->add<ui::CoinCounter>(amount, "", useSilver, addExl);
    counter->setName("cc");
    // Follows the caption's measured height: a caption 50 high gets a counter of 60, with their
    // tops level.
    counter->scaleToHeight(1.2 * caption->height());
    counter->setPosition(caption->x() + caption->width(), caption->y());
    return status;
}

} // namespace game::overlays
