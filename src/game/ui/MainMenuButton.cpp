/*
 * Builds a skinned button from its type and reports clicks on it. The constructor passes the type
 * through `lookOf`, which starts from `plainLook`, lets one of the icon helpers adjust it and
 * tints the skin last. The type decides the look, while the golden cycle depends on `id`. `locked`
 * is shared by the click handler and `unlock`: it decides whether a click flashes first and
 * whether the cycle may start.
 */
#include "game/ui/MainMenuButton.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ScreenFit.hpp"
#include "game/ui/FlashFX.hpp"
#include "game/ui/GoldenCycle.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/controls/SkinnedButton.hpp"
#include "runtime/motion/Tween.hpp"

namespace game::ui {

namespace {

using runtime::controls::SkinnedButton;
using Look = SkinnedButton::Look;

constexpr std::string_view dailyRewardId = "lottery";
constexpr double flashSeconds = 0.5;
/// These keep a large label off the edges of the skin's face, in design pixels.
constexpr double sideMargin = 17;
constexpr double topMargin = 4;

/// The types that show one picture and no label.
constexpr std::pair<std::string_view, const char*> fixedIcons[]{
    {Config::BTN_TYPE_GLH, "glh"}, {Config::BTN_TYPE_CXP, "cxp_button"}, {Config::BTN_TYPE_TORV, "qz_slots"}};

bool isDownload(std::string_view type) {
    return type == Config::BTN_TYPE_TORV_DOWNLOAD || type == Config::BTN_TYPE_TORV_DOWNLOAD2;
}

Ref<Image> makeIcon(const std::string& name, double height) {
    auto icon = make<Image>(Engine::inst->assets->getTexture(name));
    icon->scaleToHeight(height);
    return icon;
}

// `type` must have an entry in `buttonsConfig`. The icon helpers read the size and label offset
// set here, so this has to run before them.
Look plainLook(const std::string& type) {
    const ButtonGeometry& geometry = Config::buttonsConfig.at(type);
    return {.width = std::trunc(geometry.width),
            .height = std::trunc(geometry.height),
            .defaultSkin = Config::getInstance()->mainMenuBtn_img(),
            .labelOffset = {0, std::trunc(geometry.labelOffset)},
            .paddingLeft = sideMargin * Engine::SCALE,
            .paddingRight = sideMargin * Engine::SCALE,
            .iconPosition = SkinnedButton::IconPosition::Manual,
            // The smaller lines of a long label are set in the body font.
            .wrapLabelBelow = ScreenFit::leastLegibleSize(utils::DrawUtils::bodyFormat(0))};
}

void alignLabelLeft(Look& look) {
    look.hAlign = HAlign::Left;
    look.paddingLeft = std::trunc(0.05 * look.width);
    // Takes the label's own vertical offset out of the padding: with a scale of 2 and an offset of
    // -3, the padding is 8 + 3 = 11.
    look.paddingVertical = topMargin * Engine::SCALE - look.labelOffset.y;
}

void putIconInCentre(Look& look, const std::string& name) {
    // The new skin replaces the one from `plainLook`, so a tint has to be applied after this call.
    look.defaultSkin = Config::getInstance()->mainMenuBtnBig_img();
    look.icon = makeIcon(name, 0.76 * look.height);
    // Half of the space left over goes on either side: an icon 80 wide on a button of 200 starts
    // at 60. Vertically it also follows the label's offset, which keeps it centred on the face of
    // the skin as the label is.
    look.iconOffset = {(look.width - look.icon->width()) / 2,
                       (look.height - look.icon->height()) / 2 + look.labelOffset.y};
}

void putIconOnRight(Look& look, const std::string& name) {
    alignLabelLeft(look);
    // On a tall screen the icon would otherwise squeeze the label.
    look.icon = makeIcon(name, std::min(0.7 * look.height, 0.27 * look.width));
    // The icon's right edge lies at 94% of the width. On a button of 200 by 100, a square icon is
    // min(70, 54) = 54 high and starts at 134.
    look.iconOffset = {std::trunc(0.94 * look.width - look.icon->width()),
                       std::trunc((look.height - look.icon->height()) / 2) + look.labelOffset.y};
    // Reserves the icon's room and a gap of 3% of the width. In the same example the padding is
    // 200 - 134 + 6 = 72, so the label must end at 128, 6 short of the icon.
    look.paddingRight = look.width - look.iconOffset.x + 0.03 * look.width;
}

void putIconOnLeft(Look& look, const std::string& name) {
    alignLabelLeft(look);
    look.icon = makeIcon(name, 0.8 * look.height);
    // Here the skinned button places the icon beside the label, unlike the manual placing of the
    // other helpers, so no horizontal icon offset is worked out.
    look.iconPosition = SkinnedButton::IconPosition::Left;
    look.iconOffset.y = (look.height - look.icon->height()) / 2 + 2 * look.labelOffset.y;
    look.labelOffset.x = std::trunc(0.04 * look.width);
}

/// Dims the icon and pins a padlock to its top right corner.
void lockIcon(Look& look, const std::string& padlockName) {
    // The icon must already be in `look`. It is dimmed by itself, not through the group, so that
    // the padlock stays opaque.
    auto group = make<Sprite>();
    look.icon->setAlpha(0.5);
    group->addChild(look.icon);
    auto padlock = makeIcon(padlockName, 0.3 * look.height);
    // The padlock's right edge meets the icon's, so the group takes up no more width on the right
    // than the icon did and the offset worked out for the bare icon still fits.
    padlock->setX(look.icon->width() - padlock->width());
    group->addChild(padlock);
    look.icon = group;
}

// `padlockName` counts for the difficulty type alone, and an empty one means no padlock. A type
// that matches no case keeps the plain look with just its label.
Look lookOf(const std::string& type, const std::string& icoName, const std::string& padlockName) {
    Look look = plainLook(type);
    for (const auto& [iconType, name] : fixedIcons)
        if (type == iconType)
            putIconInCentre(look, name);

    if (type == Config::BTN_TYPE_DIFFICULTY) {
        putIconOnRight(look, icoName);
        if (!padlockName.empty())
            lockIcon(look, padlockName);
    } else if (type == Config::BTN_TYPE_MINIGAMES || isDownload(type)) {
        putIconOnLeft(look, icoName);
    }

    // Tinting comes last because it must reach the skin that the button will really use.
    if (type == Config::BTN_TYPE_CHOOSE_GAME)
        look.defaultSkin->setColor(Config::get30degrees(Config::getInstance()->theme_color, 10));
    else if (isDownload(type))
        look.defaultSkin->setColor(Config::theme_color_torv);
    return look;
}

} // namespace

MainMenuButton::MainMenuButton(int posX, int posY, std::string txt, Callback<MainMenuButton*> onSelected,
                               std::string id, const std::string& buttonType, bool locked, std::string icoName,
                               const std::string& auxIcoName)
    : locked(locked), id(std::move(id)), icoName(std::move(icoName)), onSelected_(std::move(onSelected)) {
    // `this->` matters: the parameter `icoName` has been moved from in the initializer list, and
    // the text now lives in the member. An unlocked button passes on an empty padlock name even if
    // the caller gave one.
    button_ = add<SkinnedButton>(lookOf(buttonType, this->icoName, locked ? auxIcoName : ""), std::move(txt));
    button_->setBlendMode(BlendMode::Normal);
    button_->on(Event::triggered, {this, &MainMenuButton::onTriggered});
    setPosition(posX, posY);
    setName(this->id);

    if (!locked)
        startGoldenCycle();
}

void MainMenuButton::setLabel(std::string txt) {
    button_->setLabel(std::move(txt));
}

void MainMenuButton::unlock() {
    // `std::exchange` clears the flag and tells whether it was set, so a second call does nothing.
    if (std::exchange(locked, false))
        startGoldenCycle();
}

void MainMenuButton::startGoldenCycle() {
    // Both the constructor and `unlock` come here. The check keeps other buttons plain and
    // prevents a second cycle on top of a running one.
    if (id != dailyRewardId || goldenCycle_)
        return;
    goldenCycle_ = make<GoldenCycle>(button_->defaultSkin(), button_->localBounds());
    // Beneath the label, which the sparkles would hide.
    button_->addChildAt(goldenCycle_, button_->childIndex(button_->defaultSkin()) + 1);
}

void MainMenuButton::inOutTransition() {
    if (!goldenCycle_)
        return;
    stopAllTweens();
    // Empties the field as the cycle is taken off, so a repeated call returns at the check above.
    std::exchange(goldenCycle_, nullptr)->removeFromParent(true);
}

void MainMenuButton::clean() {
    // Stops new clicks from arriving; a flash that is already under way is not cancelled here.
    button_->off(Event::triggered, this);
}

void MainMenuButton::onTriggered() {
    SoundManager::getInstance()->playClick();
    // The lock is read at the moment of the click. The callback gets the button itself in both
    // cases, so the receiver can look at `locked` and `id` to decide what to do.
    if (locked)
        onSelected_(this);
    else
        FlashFX::play(button_->defaultSkin(), flashSeconds, 1, {this, [this] { onSelected_(this); }});
}

} // namespace game::ui
