#pragma once

#include <cstdint>
#include <string>

namespace runtime::text {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// Which sides of a text's box follow the text. A text whose width follows it does not wrap.
enum class AutoSize { None, Horizontal, Vertical, BothDirections };

struct TextFormat {
    /// A family name. An unknown one gives the face with the most glyphs.
    std::string font;
    /// The height of the em square, in pixels.
    double size = 12;
    std::uint32_t color = 0x000000;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    /// These two choose among the faces of the family. No face is thickened or slanted artificially.
    bool bold = false;
    bool italic = false;
    /// Added between two lines. It may be negative.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A blurred copy behind the text. A high strength turns it into an outline.
struct Glow {
    std::uint32_t color = 0x000000;
    double alpha = 1;
    /// The width of the blur: the glow reaches half as far beyond the glyphs.
    double blur = 4;
    double strength = 1;
};

} // namespace runtime::text
