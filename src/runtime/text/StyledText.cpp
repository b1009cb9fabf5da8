/*
 * Builds one string of characters with a list of formatted runs beside it; a run stores just its
 * end and starts where the one before it ends.
 */
#include "runtime/text/StyledText.hpp"

#include "runtime/text/Utf8.hpp"

#include <algorithm>
#include <utility>

namespace runtime::text {

void StyledText::append(std::string_view utf8, const TextFormat& format) {
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(utf8)) {
        // A "\r\n" gives one line break, unless the pair is split between two calls.
        if (std::exchange(previous, character) == U'\r' && character == U'\n')
            continue;
        if (character == U'\r' || character == U'\n')
            characters_ += U'\n';
        else if (character == U'\t')
            characters_ += U' ';
        else if (character >= U' ')
            characters_ += character;
    }

    if (runs_.empty() || runs_.back().format != format)
        runs_.push_back({0, format});
    runs_.back().end = characters_.size();
}

const StyledText::Run& StyledText::runAt(std::size_t index) const {
    // An index past the end gets the last run, so there must be one.
    const auto run = std::ranges::upper_bound(runs_, index, {}, &Run::end);
    return run == runs_.end() ? runs_.back() : *run;
}

} // namespace runtime::text
