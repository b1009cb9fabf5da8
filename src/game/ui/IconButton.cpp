#include "game/ui/IconButton.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/ui/SoundManager.hpp"
#include "game/utils/DrawUtils.hpp"
#include "game/utils/Garbage.hpp"
#include "runtime/controls/SimpleButton.hpp"
#include "runtime/text/Canvas.hpp"

namespace game::ui {

namespace {

constexpr Color outlineColor = 0x000000;
constexpr double outlineStrength = 10;

/// The blanks beside the glyph make room for the outline, and for a finger.
Ref<Texture> drawGlyph(const std::string& glyph, double fontsize, Color color, Point shift) {
    using namespace runtime::text;
    const Layout layout = layOut({" " + glyph + " ", utils::DrawUtils::iconFormat(fontsize, color)},
                                 {.autoSize = AutoSize::BothDirections});
    const double outlineSize = std::trunc(3 * Engine::SCALE);
    Canvas canvas(static_cast<int>(layout.width), static_cast<int>(layout.height + outlineSize));
    canvas.drawText(layout, shift, Glow{.color = outlineColor, .blur = outlineSize, .strength = outlineStrength});
    return make<Texture>(canvas.bitmap());
}

} // namespace

IconButton::IconButton(double fontsize, const std::string& label, Callback<> onSelected, bool add2GC)
    : onSelected_(std::move(onSelected)) {
    const Config* config = Config::getInstance();
    const double shadowOffsetX = std::trunc(1 * Engine::SCALE);
    const double shadowOffsetY = std::trunc(2 * Engine::SCALE);
    const auto upTexture = drawGlyph(label, fontsize, config->fontColor, {});
    const auto downTexture = drawGlyph(label, fontsize, config->fontColor_dark, {shadowOffsetX, shadowOffsetY});
    if (add2GC)
        utils::Garbage::add(upTexture, downTexture);

    button_ = add<runtime::controls::SimpleButton>(upTexture, downTexture);
    button_->on(Event::triggered, {this, &IconButton::onTriggered});
}

void IconButton::destroy() {
    button_->setUpState(nullptr);
    button_->setDownState(nullptr);
}

void IconButton::onTriggered() {
    if (!enabled)
        return;
    SoundManager::getInstance()->playClick();
    onSelected_();
}

} // namespace game::ui
