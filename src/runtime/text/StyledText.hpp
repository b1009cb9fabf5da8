#pragma once

#include "runtime/text/TextFormat.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace runtime::text {

/// Characters with their formats. Every line break is a '\n'.
class StyledText {
public:
    StyledText() = default;
    StyledText(std::string_view utf8, const TextFormat& format) { append(utf8, format); }

    void append(std::string_view utf8, const TextFormat& format);

    const std::u32string& characters() const { return characters_; }
    const TextFormat& formatAt(std::size_t index) const { return runAt(index).format; }
    /// Where the format of the character at `index` ends.
    std::size_t endOfRun(std::size_t index) const { return runAt(index).end; }

private:
    struct Run {
        std::size_t end;
        TextFormat format;
    };

    const Run& runAt(std::size_t index) const;

    std::u32string characters_;
    std::vector<Run> runs_;
};

} // namespace runtime::text
