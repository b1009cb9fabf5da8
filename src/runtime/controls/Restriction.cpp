/*
 * Reads the restriction text from left to right on each call, letting the last range that contains
 * the character decide.
 */
#include "runtime/controls/Restriction.hpp"

namespace runtime::controls {

namespace {

// `text` must not be empty. A lone backslash at the end stands for itself.
char32_t takeLiteral(std::u32string_view& text) {
    if (text.size() > 1 && text.front() == U'\\')
        text.remove_prefix(1);
    const char32_t character = text.front();
    text.remove_prefix(1);
    return character;
}

} // namespace

bool restrictionAccepts(std::u32string_view restriction, char32_t character) {
    // A leading '^' starts from accepting everything, and the loop then switches to refusing:
    // "^0-9" takes 'a' but not '5'.
    bool accepted = restriction.empty() || restriction.front() == U'^';
    bool accepting = true;
    while (!restriction.empty()) {
        if (restriction.front() == U'^') {
            accepting = !accepting;
            restriction.remove_prefix(1);
            continue;
        }
        const char32_t first = takeLiteral(restriction);
        char32_t last = first;
        // A '-' at the very end has no upper limit after it, so it is left to be read as a
        // literal.
        if (restriction.size() > 1 && restriction.front() == U'-') {
            restriction.remove_prefix(1);
            last = takeLiteral(restriction);
        }
        if (character >= first && character <= last)
            accepted = accepting;
    }
    return accepted;
}

} // namespace runtime::controls
