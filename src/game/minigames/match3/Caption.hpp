#pragma once

#include "game/Prelude.hpp"
#include "runtime/text/TextField.hpp"

namespace game::minigames::match3 {

/// The turquoise lettering, on its shadow, of what is announced over the board.
struct CaptionStyle {
    double size;
    Color color = 0x06E6DB;
    double shadowDistance = 5;
    double shadowBlur = 1;
};

/// Its pivot is the middle of its box. A box without a size follows the text.
Ref<TextField> makeCaption(const std::string& text, const CaptionStyle& style, Point box = {});

} // namespace game::minigames::match3
