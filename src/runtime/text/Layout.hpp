#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/text/StyledText.hpp"

#include <vector>

namespace runtime::text {

class Face;

/// The empty margin inside each edge of a text's box.
inline constexpr double gutter = 2;

/// The room that a text is given.
struct Box {
    double width = 0;
    double height = 0;
    AutoSize autoSize = AutoSize::None;
    bool wordWrap = true;
    /// Whether English words are divided at the end of a line.
    bool hyphenate = false;
    /// Whether the text shrinks as far as it takes to fit.
    bool autoScale = false;
    /// Whether a word too long for a line is divided between two letters rather than set smaller.
    bool breakWords = false;
    /// An em size in pixels: an auto-scaled text that does not wrap rather wraps its lines than set a glyph smaller.
    double wrapBelow = 0;

    bool operator==(const Box&) const = default;
};

struct PlacedGlyph {
    const Face* face;
    unsigned index;
    double size;
    std::uint32_t color;
    /// On the baseline.
    core::Point pen;
};

struct Layout {
    std::vector<PlacedGlyph> glyphs;
    /// The size of the box after auto-sizing.
    double width = 0;
    double height = 0;
    /// Around the lines, each of which is as high as its font's ascent and descent.
    core::Rect textBounds;
    int lineCount = 0;
};

/// Breaks a text into lines and places them in the box, aligned as its first character's format says. Nothing is
/// ever left out. A wrapped text that is slightly too large, with a word too long for a line or a line too many for
/// the box, is set a little smaller; beyond that, words are broken and lines run over the box's edges.
Layout layOut(const StyledText& text, const Box& box);

} // namespace runtime::text
