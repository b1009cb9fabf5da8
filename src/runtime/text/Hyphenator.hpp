#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

struct _HyphenDict;

namespace runtime::text {

/// Finds where words may be divided, from a file of hyphenation patterns. Without the file, it divides none. It may
/// be made on any thread.
class Hyphenator {
public:
    explicit Hyphenator(const std::filesystem::path& patterns);
    Hyphenator(const Hyphenator&) = delete;
    Hyphenator& operator=(const Hyphenator&) = delete;
    ~Hyphenator();

    /// The patterns could be read.
    bool divides() const { return dictionary_ != nullptr; }

    /// The positions, rising, of the characters before which a word of `text` may be divided.
    std::vector<std::size_t> divide(std::u32string_view text) const;

private:
    _HyphenDict* dictionary_;
};

} // namespace runtime::text
