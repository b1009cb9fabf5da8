#pragma once

#include "runtime/text/Coverage.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::text {

/// One font file. Its measures are in ems, and unhinted, so that a text is laid out alike at every size.
class Face {
public:
    struct Glyph {
        unsigned index;
        double advance;
        double offsetX;
        double offsetY;
    };

    /// Null when the file is not a scalable font.
    static std::unique_ptr<Face> open(const std::filesystem::path& file);
    ~Face();

    std::string family() const;
    bool bold() const;
    bool italic() const;
    int glyphCount() const;
    bool has(char32_t character) const;

    double ascent() const;
    double descent() const;
    /// The height of a capital letter above the baseline: from the font's metrics, or measured on an "H".
    double capHeight() const;

    /// The glyphs of a text from left to right, kerned.
    std::vector<Glyph> shape(std::u32string_view text) const;

    /// A glyph at an em size in pixels, moved to the right by a fraction of a pixel.
    Coverage rasterise(unsigned glyph, double size, double shift = 0) const;

private:
    struct Handles;

    explicit Face(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
};

} // namespace runtime::text
