/*
 * Cuts a styled text into lines of glyphs that fit a width. The constructor collects the places
 * where a line may end, in order of position; `lines` then calls `takeLine` until the text is used
 * up, and each call moves `start` past what it took. `takeLine` shapes the text up to one place
 * after another and keeps the last that fits, or turns to `takePartOfWord` when none does. The
 * text is held by reference and must outlive the breaker.
 */
#include "runtime/text/LineBreaker.hpp"

#include "runtime/text/Face.hpp"
#include "runtime/text/Fonts.hpp"
#include "runtime/text/Hyphenator.hpp"

#include <algorithm>
#include <optional>

namespace runtime::text {

namespace {

// The height comes from the face chosen for the format, so a glyph that `append` takes from
// another face does not raise the line.
void makeRoomFor(Line& line, const TextFormat& format, double scale) {
    const Face& face = Fonts::current().face(format);
    line.ascent = std::max(line.ascent, face.ascent() * format.size * scale);
    line.descent = std::max(line.descent, face.descent() * format.size * scale);
}

/// Adds characters of one format, taking those that its face lacks from other faces.
void append(Line& line, std::u32string_view characters, const TextFormat& format, double scale) {
    Fonts& fonts = Fonts::current();
    const Face& preferred = fonts.face(format);
    const double size = format.size * scale;
    while (!characters.empty()) {
        const Face& face = fonts.faceWith(characters.front(), preferred);
        std::size_t count = 1;
        while (count < characters.size() && &fonts.faceWith(characters[count], preferred) == &face)
            ++count;
        for (const Face::Glyph& glyph : face.shape(characters.substr(0, count))) {
            const core::Point pen{line.width + glyph.offsetX * size, glyph.offsetY * size};
            line.glyphs.push_back({&face, glyph.index, size, format.color, pen});
            line.width += glyph.advance * size;
        }
        characters.remove_prefix(count);
    }
}

} // namespace

LineBreaker::LineBreaker(const StyledText& text, bool hyphenate, bool markDivisions)
    : text_(text), markDivisions_(markDivisions) {
    const std::u32string& characters = text.characters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool afterWord = i > 0 && characters[i - 1] != U' ' && characters[i - 1] != U'\n';
        if (characters[i] == U'\n') {
            breaks_.push_back({i, i + 1, Break::Required});
        } else if (characters[i] == U' ' && afterWord) {
            // Blanks belong to neither line: in "a  b" the first ends at 1 and the next starts at
            // 3.
            breaks_.push_back({i, std::min(characters.find_first_not_of(U' ', i), characters.size()), Break::Optional});
        } else if (characters[i] == U'-' && afterWord) {
            breaks_.push_back({i + 1, i + 1, Break::Optional});
        }
    }
    breaks_.push_back({characters.size(), characters.size(), Break::Required});

    if (hyphenate)
        for (const std::size_t position : Fonts::current().hyphenator().divide(characters))
            breaks_.push_back({position, position, Break::Hyphen});
    // Hyphenation points were added last, and `takeLine` needs the places in order. In "a- b" two
    // places end at 2; a stable sort leaves the one that also skips the blank, with `next` 3,
    // behind the other, so that it wins.
    std::ranges::stable_sort(breaks_, {}, &Break::end);
}

std::vector<Line> LineBreaker::lines(double width, double scale) const {
    std::vector<Line> result;
    for (std::size_t start = 0; start < text_.characters().size();)
        result.push_back(takeLine(start, width, scale));
    return result;
}

Line LineBreaker::takeLine(std::size_t& start, double width, double scale) const {
    std::optional<Line> longest;
    std::size_t next = start;
    for (auto place = std::ranges::upper_bound(breaks_, start, {}, &Break::next); place != breaks_.end(); ++place) {
        Line line = shape(start, place->end, place->kind == Break::Hyphen, scale);
        // An empty line, where `end` equals `start`, is taken whatever the width.
        if (line.width <= width || place->end == start) {
            longest = std::move(line);
            next = place->next;
            if (place->kind == Break::Required)
                break;
        } else if (place->kind != Break::Hyphen) { // the rest of a word can be narrower than a hyphen
            if (!longest)
                return takePartOfWord(start, place->end, width, scale);
            // In "ab  \n" with room for "ab" alone, `next` is already 4, where the line break
            // stands; without this step that break would make an empty line of its own.
            if (place->kind == Break::Required && place->end == next)
                next = place->next; // only blanks were too many
            break;
        }
    }
    start = next;
    return std::move(*longest);
}

Line LineBreaker::takePartOfWord(std::size_t& start, std::size_t end, double width, double scale) const {
    const auto holds = [&](std::size_t stop) {
        return shape(start, stop, markDivisions_ && stop < end, scale).width <= width;
    };
    // One character is taken even if it is too wide, so that `start` advances and `lines` comes to
    // an end.
    std::size_t cut = start + 1;
    while (cut < end && holds(cut + 1))
        ++cut;
    // A single letter carried over reads as a stray.
    if (markDivisions_ && end - cut == 1 && cut - start > 2)
        --cut;
    Line line = shape(start, cut, markDivisions_ && cut < end, scale);
    line.forcedBreak = true;
    // `cut` reaches `end` only for a single character, since `takeLine` found the whole piece too
    // wide. Blanks after it are then skipped as at an ordinary break.
    start = cut == end ? std::ranges::lower_bound(breaks_, end, {}, &Break::end)->next : cut;
    return line;
}

Line LineBreaker::shape(std::size_t start, std::size_t end, bool hyphen, double scale) const {
    Line line{.leading = text_.formatAt(start).leading * scale};
    // Gives an empty line the height of its format, as the loop below adds nothing to it.
    makeRoomFor(line, text_.formatAt(start), scale);
    while (start < end) {
        const std::size_t stop = std::min(end, text_.endOfRun(start));
        std::u32string characters = text_.characters().substr(start, stop - start);
        if (hyphen && stop == end)
            characters += U'-';
        makeRoomFor(line, text_.formatAt(start), scale);
        append(line, characters, text_.formatAt(start), scale);
        start = stop;
    }
    return line;
}

} // namespace runtime::text
