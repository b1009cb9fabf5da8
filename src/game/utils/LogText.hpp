/*
 * Collects log messages in one text field of fixed size, each on a line of its own. The quad is
 * added before the field, so it lies behind the text.
 */
#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Quad.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/text/TextField.hpp"

namespace game::utils {

/// A developer's box of red lines on black, for the native layer.
class LogText : public Sprite {
public:
    LogText() {
        add<Quad>(boxWidth, boxHeight, 0x000000);
        const TextFormat format{
            .font = "Arial", .size = 26, .color = 0xFF0000, .hAlign = HAlign::Left, .vAlign = VAlign::Top};
        lines_ = add<TextField>(boxWidth, boxHeight, "", format);
        lines_->setBorder(true);
    }

    // The whole text is set again for each message, so the cost grows with its length.
    void log(const std::string& message) { lines_->setText(lines_->text() + message + '\n'); }

private:
    static constexpr int boxWidth = 700;
    static constexpr int boxHeight = 650;

    Ref<TextField> lines_;
};

} // namespace game::utils
