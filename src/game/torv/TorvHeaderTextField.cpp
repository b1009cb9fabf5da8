/*
 * Draws one label twice, a dark copy slightly to the right and below, and a golden one over it.
 * Both come from the same helper and must hold the same text, so changes go through setText.
 */
#include "game/torv/TorvHeaderTextField.hpp"

#include "game/Config.hpp"
#include "game/Engine.hpp"
#include "game/torv/Look.hpp"

namespace game::torv {

TorvHeaderTextField::TorvHeaderTextField(double width, const std::string& label, double fontSize, HAlign hAlign,
                                         bool fixedWidth) {
    const auto addCopy = [&](double x, double y, Color color) {
        TextFormat format = look::inColor(look::lightBody(fontSize / Engine::SCALE), color);
        format.hAlign = hAlign;
        const auto copy = look::addText(this, {x, y, width, 1.6 * fontSize}, label, format,
                                        fixedWidth ? AutoSize::None : AutoSize::Horizontal);
        copy->setWordWrap(false);
        return copy;
    };
    // Added first, so that it lies behind the face. The offsets are cut to whole units: a SCALE of
    // 1.5 gives 1 and 3.
    shadow_ = addCopy(std::trunc(Engine::SCALE), std::trunc(2 * Engine::SCALE), 0xA47900);
    face_ = addCopy(0, 0, Config::goldenTextColor);
}

void TorvHeaderTextField::setText(const std::string& text) {
    shadow_->setText(text);
    face_->setText(text);
}

} // namespace game::torv
