#pragma once

#include "game/ScreenBase.hpp"
#include "runtime/display/Sprite3D.hpp"
#include "runtime/motion/Timeline.hpp"

#include <optional>
#include <vector>

namespace game::ui {
class CoinCounter;
}

namespace game::overlays {

/// Base of everything modal: a dimmed ground, a framed panel, a staggered entrance and the back key. A concrete
/// overlay's constructor calls `setup`, adds its close button and calls `animateIn`. Most derive from `Dialog`, which
/// also knows how to leave. The fades and the entrance survive `stopAllTweens`, so the player is never left stuck.
class Overlay : public ScreenBase {
public:
    explicit Overlay(double backdropAlpha = 0.9);
    ~Overlay() override;

    /// Counts up `playerCoins`. Without that counter nothing happens and nothing is called.
    virtual void showCoinsRewardAnimation(int coinAmountAwarded, Callback<> onAnimationFinished = {},
                                          ui::CoinCounter* removeFromCounter = nullptr);
    /// Adds a row of a caption and a counter, and gives the counter.
    virtual ui::CoinCounter* addMoneyLabel(const std::string& text, int money, double yPos);
    /// A caption named "label" beside a counter named "cc", not yet added anywhere.
    virtual Ref<Sprite> createCoinStatus(const std::string& label, int amount, double labelSize = -1,
                                         bool addExl = false);

    Callback<> onBack;
    Callback<> onClosed;

    /// The topmost open overlay that keeps the back key, or null.
    static Overlay* backKeyKeeper();
    /// Takes the back key again, as a keeper does after a page change that it has survived.
    void takeBackKey();

protected:
    virtual void addTorvLogo();
    /// Builds the layers, runs `createContent`, draws the ground and the panel, and fades in.
    virtual void setup(int panelTop, bool transparentBG = false);
    /// Starts the entrance: the tweens of `usedTweens`, then the buttons, then the close button.
    virtual void animateIn();
    virtual void showSpinner(const std::optional<std::string>& txt = {});
    virtual void removeSpinner();
    /// Plays the entrance backwards, which ends in `onReverseAnimComplete`.
    virtual void playTransitionOut();
    virtual void onReverseAnimComplete();
    /// Adds the items to `contentLevel`, each at `nextY`.
    virtual void createContent() {}
    virtual void cleanButtons();
    void offset3DTransformClip() override;
    void applyRotation() override;
    virtual void createBG(bool transparent = false);
    /// What the back key calls. An overlay that keeps this one swallows the key.
    virtual void close() {}
    virtual void showCoinsInfo(bool moveDown = false, Callback<> afterClosing = {});
    void onRemovedFromStage() override;
    void cleanUp() override;
    virtual void showCrossPromoAd(int y = 0);
    virtual void hideCrossPromoAd();
    /// Adds `playerCoins`, a counter of the balance, in the top left corner.
    virtual void showAvailableCoins();

    /// Gives an item a place in the entrance, fading in over `frames` (`animSpeed` for 0). The tween can be told
    /// more: `enter(title).x(-wid)`.
    Tween enter(Node* item, double frames = 0);
    /// The same for an item that slides in from that x with an overshoot, and does not fade.
    void slideIn(Node* item, double fromX);
    /// Puts `nextY` that far below the item.
    void moveBelow(const Node* item, double gap = 0);

    /// Fades out, or with `doFadeOut` false does not, and then calls back. Asked again meanwhile, it fades on from
    /// where it is; only one callback ever runs. Inside the configurator it does nothing.
    void fadeOut(Callback<> afterwards, bool doFadeOut = true);
    /// An overlay that leaves, such as an alert, frees the back key. After this call the key then returns to this one.
    void keepBackKey();

    int margin = static_cast<int>(wid * 0.1);
    int halfMargin = margin / 2;
    int contentWid = wid - 2 * margin;
    int vMargin = scaled(8);
    int btnWidth = static_cast<int>(wid * 0.9);
    int btnXpos = static_cast<int>(wid * 0.05);

    /// The length of an entrance tween, in frames.
    double animSpeed;
    std::vector<Tween> usedTweens;
    Timeline anim;

    int panelY = 0;
    /// The room that the panel has above and below its content alike, where it reaches further than the content.
    int panelPadding = 0;
    int nextY = 0;
    int frameBorderHei = 0;
    int contentHei = 0;
    /// Added to the measured height of the content: as a rule, minus an item that the panel is not to count.
    int animModifiedHei = 0;
    Ref<Sprite> bgLevel;
    Ref<Sprite3D> contentLevel;

    /// The partner's panel and the partner's header; set them before `setup`.
    bool torvOverlay = false;
    bool addTorvale2BG = false;
    /// The partner's picture behind the panel ends with the panel, where it would reach below it; set it before
    /// `setup`.
    bool partnerPictureInPanel = false;
    /// The panel's colour where the theme's would not suit, as over the partner's screens; set it before `setup`.
    std::optional<Color> panelTone;

    Ref<ui::CoinCounter> playerCoins;
    bool adRemoved = false;

    bool goingBack = false;
    int menuHeight = 0;
    Callback<> onLoadStartBonusRound;

private:
    void turnIn(const Sprite& container);

    Weak<Overlay> spinner_;
    bool fadingOut_ = false;
    bool fadedOut_ = false;
};

} // namespace game::overlays
