#include "runtime/text/Hyphenator.hpp"

#include <hyphen.h>

#include <cctype>
#include <string>

namespace runtime::text {

namespace {

/// The room that the library asks for beyond the length of the word.
constexpr std::size_t spareMarks = 5;

/// A star counts, so that a word with a hidden letter is still one word.
bool belongsToWord(char32_t character) {
    return character == U'*' || (character < 0x80 && std::isalpha(static_cast<int>(character)));
}

} // namespace

Hyphenator::Hyphenator(const std::filesystem::path& patterns) : dictionary_(hnj_hyphen_load(patterns.c_str())) {}

Hyphenator::~Hyphenator() {
    if (dictionary_)
        hnj_hyphen_free(dictionary_);
}

std::vector<std::size_t> Hyphenator::divide(std::u32string_view text) const {
    std::vector<std::size_t> positions;
    for (std::size_t start = 0; dictionary_ && start < text.size(); ++start) {
        std::string word; // the patterns know only lower case
        while (start + word.size() < text.size() && belongsToWord(text[start + word.size()]))
            word += static_cast<char>(std::tolower(static_cast<int>(text[start + word.size()])));
        if (word.empty())
            continue;

        std::string marks(word.size() + spareMarks, '0');
        // Filled only by patterns that change the spelling, which English has none of.
        char** replacements = nullptr;
        int* replacedAt = nullptr;
        int* replacedLengths = nullptr;
        hnj_hyphen_hyphenate2(dictionary_, word.c_str(), static_cast<int>(word.size()), marks.data(), nullptr,
                              &replacements, &replacedAt, &replacedLengths);
        for (std::size_t i = 0; i + 1 < word.size(); ++i)
            if (marks[i] & 1)
                positions.push_back(start + i + 1);
        start += word.size();
    }
    return positions;
}

} // namespace runtime::text
