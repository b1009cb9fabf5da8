/*
 * Breaks a styled text into lines, shrinks it if its box requires that, and places every glyph in
 * the box. `layOut` gets its lines from `fittedLines`, which may try wrapping as well;
 * `scaledLines` below it searches for a scale with one `LineBreaker`, and `fits` judges each
 * attempt. Line widths and heights leave out the gutter, so it is added on both sides wherever
 * they are compared with the box.
 */
#include "runtime/text/Layout.hpp"

#include "runtime/text/LineBreaker.hpp"

#include <algorithm>
#include <limits>

namespace runtime::text {

namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

/// How far a text shrinks when its box asks for it, and how far when it merely does not fit.
constexpr double smallestAutoScale = 0.1;
constexpr double smallestRescueScale = 0.7;
/// Halvings in the search for the largest scale that fits.
constexpr int searchSteps = 6;

bool widthFollows(const Box& box) {
    return box.autoSize == AutoSize::Horizontal || box.autoSize == AutoSize::BothDirections;
}

bool heightFollows(const Box& box) {
    return box.autoSize == AutoSize::Vertical || box.autoSize == AutoSize::BothDirections;
}

// A width that follows the text sets no limit to wrap at, and a box no wider than its two gutters
// has no room for a line.
bool wraps(const Box& box) {
    return box.wordWrap && !widthFollows(box) && box.width > 2 * gutter;
}

double widthOf(const std::vector<Line>& lines) {
    return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &Line::width)->width;
}

double heightOf(const std::vector<Line>& lines) {
    double height = 0;
    for (const Line& line : lines)
        height += line.ascent + line.descent + line.leading;
    // Leading stands between lines, so that of the last one is taken off again. Three lines of
    // ascent 10, descent 3 and leading 2 are 43 high, not 45.
    return lines.empty() ? 0 : height - lines.back().leading;
}

// With `autoScale`, the text must keep within each side that does not follow it. Otherwise only
// wrapped text of several lines can be too high, and it may stick out by half the last line's
// ascent: by 6 when that is 12.
bool fits(const std::vector<Line>& lines, const Box& box) {
    if (!box.breakWords && std::ranges::any_of(lines, &Line::forcedBreak))
        return false;
    const double excessHeight = heightFollows(box) ? 0 : heightOf(lines) + 2 * gutter - box.height;
    if (box.autoScale)
        return excessHeight <= 0 && (widthFollows(box) || widthOf(lines) + 2 * gutter <= box.width);
    // A line is mostly empty at its top and bottom, so boxes are often made lower than their lines.
    return lines.size() <= 1 || !wraps(box) || excessHeight <= lines.back().ascent / 2;
}

double smallestSize(const std::vector<Line>& lines) {
    double smallest = unlimited;
    for (const Line& line : lines)
        for (const PlacedGlyph& glyph : line.glyphs)
            smallest = std::min(smallest, glyph.size);
    // Without glyphs the result is infinite, so `fittedLines` does not try to wrap an empty text.
    return smallest;
}

std::vector<Line> scaledLines(const StyledText& text, const Box& box);

// Shrinking one long line can make it tiny. When a glyph falls below `wrapBelow`, the text is
// fitted again with wrapping, and that version is kept only if its smallest glyph is larger.
std::vector<Line> fittedLines(const StyledText& text, const Box& box) {
    std::vector<Line> lines = scaledLines(text, box);
    if (!box.autoScale || box.wordWrap || widthFollows(box) || box.width <= 2 * gutter ||
        smallestSize(lines) >= box.wrapBelow)
        return lines;
    Box wrapping = box;
    wrapping.wordWrap = true;
    std::vector<Line> wrapped = scaledLines(text, wrapping);
    return smallestSize(wrapped) > smallestSize(lines) ? wrapped : lines;
}

std::vector<Line> scaledLines(const StyledText& text, const Box& box) {
    const LineBreaker breaker(text, box.hyphenate && wraps(box), box.breakWords);
    const auto linesAt = [&](double scale) {
        return breaker.lines(wraps(box) ? box.width - 2 * gutter : unlimited, scale);
    };

    std::vector<Line> fullSize = linesAt(1);
    if (fits(fullSize, box))
        return fullSize;

    double fitting = box.autoScale ? smallestAutoScale : smallestRescueScale;
    std::vector<Line> best = linesAt(fitting);
    // If even the smallest scale is too large, an automatically scaled text stays at that scale,
    // while any other goes back to full size and overflows.
    if (!fits(best, box))
        return box.autoScale ? best : fullSize;

    // `fitting` is a scale known to fit, `tooLarge` one known not to, and `best` holds the lines
    // for `fitting`. From 0.1 and 1 the first try is 0.55, and six halvings narrow the gap of 0.9
    // to about 0.014. The result may thus be slightly smaller than necessary, but it fits.
    double tooLarge = 1;
    for (int step = 0; step < searchSteps; ++step) {
        const double scale = (fitting + tooLarge) / 2;
        if (std::vector<Line> lines = linesAt(scale); fits(lines, box)) {
            best = std::move(lines);
            fitting = scale;
        } else {
            tooLarge = scale;
        }
    }
    return best;
}

/// Where something `size` long starts in `room`, for either kind of alignment.
template <class Align>
double alignedStart(Align align, double size, double room) {
    // The alignment's value counts halves of the free space: of 30 spare units, 0 puts none before
    // the text, 1 puts 15 and 2 puts all 30. A text larger than the room makes this space
    // negative, so a centred one sticks out equally on both sides.
    return gutter + (room - 2 * gutter - size) * static_cast<int>(align) / 2;
}

} // namespace

Layout layOut(const StyledText& text, const Box& box) {
    const std::vector<Line> lines = fittedLines(text, box);
    const double width = widthOf(lines);
    const double height = heightOf(lines);
    // A side that follows the text is rounded up, so that it is not smaller than the text and its
    // gutters.
    Layout layout{.width = widthFollows(box) ? std::ceil(width + 2 * gutter) : box.width,
                  .height = heightFollows(box) ? std::ceil(height + 2 * gutter) : box.height,
                  .lineCount = static_cast<int>(lines.size())};
    if (lines.empty())
        return layout;

    // The format of the first character aligns the whole text. The return above keeps an empty
    // text from getting here.
    const TextFormat& format = text.formatAt(0);
    layout.textBounds = {alignedStart(format.hAlign, width, layout.width),
                         alignedStart(format.vAlign, height, layout.height), width, height};
    double top = layout.textBounds.y;
    for (const Line& line : lines) {
        // Each line is aligned by its own width, and its origin lies on the baseline. Adding the
        // origin turns pens that are relative to the line into positions in the box.
        const core::Point origin{alignedStart(format.hAlign, line.width, layout.width), top + line.ascent};
        for (PlacedGlyph glyph : line.glyphs) {
            glyph.pen = glyph.pen + origin;
            layout.glyphs.push_back(glyph);
        }
        top += line.ascent + line.descent + line.leading;
    }
    return layout;
}

} // namespace runtime::text
