#pragma once

#include "runtime/text/Layout.hpp"

namespace runtime::text {

struct Line {
    /// Placed from the start of the baseline.
    std::vector<PlacedGlyph> glyphs;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    /// It ends inside a word, where no break belongs.
    bool forcedBreak = false;
};

/// Fills lines from a text, each with as much as it holds.
class LineBreaker {
public:
    /// With `markDivisions` a word divided between two letters, where no hyphenation point fits, shows a hyphen too.
    LineBreaker(const StyledText& text, bool hyphenate, bool markDivisions = false);

    /// The lines, none wider than `width` unless it is a single character, with every size multiplied by `scale`.
    std::vector<Line> lines(double width, double scale) const;

private:
    /// A place where a line may end.
    struct Break {
        std::size_t end;
        /// Where the line after it starts.
        std::size_t next;
        enum { Optional, Hyphen, Required } kind;
    };

    Line takeLine(std::size_t& start, double width, double scale) const;
    Line takePartOfWord(std::size_t& start, std::size_t end, double width, double scale) const;
    Line shape(std::size_t start, std::size_t end, bool hyphen, double scale) const;

    const StyledText& text_;
    bool markDivisions_;
    std::vector<Break> breaks_;
};

} // namespace runtime::text
