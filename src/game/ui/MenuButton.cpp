/*
 * Wraps a skinned button with a label, an up and a down skin, and an optional coin. The
 * constructor fills in a `Look`, applies the tint and coin, and only then creates the inner button
 * from it. Clicks come through `onTriggered`, which plays the sound, calls back with `id` and can
 * then disable the button. `setEnabled` keeps the flag, the inner button and the opacity in step,
 * so changes should go through it.
 */
#include "game/ui/MenuButton.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/CoinLook.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/assets/AssetManager.hpp"
#include "runtime/controls/SkinnedButton.hpp"

namespace game::ui {

namespace {

using runtime::controls::SkinnedButton;

// Multiplied by the engine's scale when the caller passes a font size of 0; a size other than 0 is
// used as it stands. At a scale of 2, the default comes to 16.
constexpr double defaultFontSize = 8;
constexpr double sideMargin = 6;
constexpr double coinOffset = 5;
constexpr double coinHeightShare = 0.7;
constexpr double disabledAlpha = 0.5;

// Needs the height in `look` to be set already: a button 40 high gets a coin of 28.
void addCoin(SkinnedButton::Look& look) {
    look.icon = make<Image>(Engine::inst->assets->getTexture(CoinLook::current().still));
    look.icon->scaleToHeight(look.height * coinHeightShare);
    look.iconPosition = SkinnedButton::IconPosition::Right;
    look.iconOffset.x = coinOffset * Engine::SCALE;
}

} // namespace

MenuButton::MenuButton(int wid, int hei, std::string txt, double fontsize, Callback<const std::string&> onSelected,
                       bool showCoinsIcon, bool canClickOnlyOnce, bool torvColor)
    : onSelected_(std::move(onSelected)), canClickOnlyOnce_(canClickOnlyOnce) {
    const Config* config = Config::getInstance();
    SkinnedButton::Look look{
        .width = static_cast<double>(wid),
        .height = static_cast<double>(hei),
        .defaultSkin = config->menuBtn_img(),
        .downSkin = config->menuBtnDown_img(),
        .labelStyle = {utils::DrawUtils::titleFormat(fontsize == 0 ? defaultFontSize * Engine::SCALE : fontsize)},
        .paddingLeft = sideMargin * Engine::SCALE,
        .paddingRight = sideMargin * Engine::SCALE};
    if (torvColor) {
        // Both skins are tinted, the pressed one darker, so that a press still shows.
        look.defaultSkin->setColor(Config::theme_color_torv);
        look.downSkin->setColor(Config::theme_color_torv_dark);
    }
    if (showCoinsIcon)
        addCoin(look);

    button_ = add<SkinnedButton>(std::move(look), std::move(txt));
    button_->on(Event::triggered, {this, &MenuButton::onTriggered});
}

void MenuButton::setEnabled(bool enabled) {
    _enabled = enabled;
    button_->setEnabled(enabled);
    setAlpha(enabled ? 1 : disabledAlpha);
}

void MenuButton::setLabel(std::string txt) {
    button_->setLabel(std::move(txt));
}

// The look and the `enabled` state stay as they are; just the link from the inner button to
// `onTriggered` is cut.
void MenuButton::clean() {
    button_->off(Event::triggered, this);
}

void MenuButton::onTriggered() {
    if (!_enabled)
        return;
    SoundManager::getInstance()->playClick();
    // The callback runs before the button is disabled, so it still sees `enabled()` as true. On a
    // button for one click, enabling it inside the callback has no lasting effect, since the next
    // step disables it; a later `setEnabled(true)` allows another click.
    onSelected_(id);
    if (canClickOnlyOnce_)
        setEnabled(false);
}

} // namespace game::ui
