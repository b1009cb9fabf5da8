/*
 * Writes the same text twice into the container, first as the shadow and then as the text on top.
 * The setters pass each change to both fields, with the shadow's offset added in `setX` and
 * `setY`, so the pair stays together. A change made directly on `txt` leaves the shadow behind.
 */
#include "game/ui/ShadowTextField.hpp"

#include "game/Engine.hpp"
#include "game/utils/DrawUtils.hpp"

namespace game::ui {

namespace {

constexpr double shadowOffsetX = 1;
constexpr double shadowOffsetY = 2;

struct Hue {
    Color textColor;
    Color textShadowColor;
};

Hue hueNamed(std::string_view name) {
    if (name == "gold")
        return {0xFEDF39, 0xA47900};
    // Silver and white share the same grey shadow.
    return {name == "silver" ? 0xDEDEDEu : 0xFFFFFFu, 0x454545};
}

} // namespace

ShadowTextField::ShadowTextField(Sprite* container, int wid, int xPos, int yPos, const std::string& label,
                                 double fontSize, std::string_view colorHue, HAlign hAlign, bool createBG) {
    if (createBG) {
        // A fifth of the width is left free on each side: a width of 200 gives a strip of 120 that
        // starts 40 in. The strip is added first to lie behind the text, and the setters neither
        // move nor fade it.
        const int inset = static_cast<int>(wid * 0.2);
        bgQuad = utils::DrawUtils::drawLine(container, xPos + inset, yPos, wid - 2 * inset, fontSize * 1.5, 0x000000);
        bgQuad->setAlpha(0.9);
    }

    const auto addField = [&](Color color) {
        TextFormat format = utils::DrawUtils::titleFormat(fontSize);
        format.color = color;
        format.hAlign = hAlign;
        // The box is higher than the letters: a font size of 38 gives 60.
        auto field = container->add<TextField>(wid, std::trunc(fontSize * 1.6), label, format);
        field->setTouchable(false);
        return field;
    };
    const Hue hue = hueNamed(colorHue);
    txtShadow = addField(hue.textShadowColor);
    txt = addField(hue.textColor);
    setX(xPos);
    setY(yPos);
}

void ShadowTextField::setText(const std::string& text) {
    txt->setText(text);
    txtShadow->setText(text);
}

void ShadowTextField::setX(int x) {
    txt->setX(x);
    // The offset grows with the engine's scale and is cut to whole pixels: at scale 1.5, x 10
    // gives 11.
    txtShadow->setX(std::trunc(x + shadowOffsetX * Engine::SCALE));
}

void ShadowTextField::setY(int y) {
    txt->setY(y);
    txtShadow->setY(std::trunc(y + shadowOffsetY * Engine::SCALE));
}

void ShadowTextField::setAlpha(double alpha) {
    txt->setAlpha(alpha);
    txtShadow->setAlpha(alpha);
}

void ShadowTextField::setBorder(bool border) {
    txt->setBorder(border);
    txtShadow->setBorder(border);
}

void ShadowTextField::setAlign(HAlign hAlign, VAlign vAlign) {
    txt->setAlign(hAlign, vAlign);
    txtShadow->setAlign(hAlign, vAlign);
}

} // namespace game::ui
