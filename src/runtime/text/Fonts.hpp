#pragma once

#include "runtime/core/Service.hpp"
#include "runtime/text/TextFormat.hpp"

#include <filesystem>
#include <future>
#include <memory>
#include <vector>

namespace runtime::text {

class Face;
class GlyphAtlas;
class Hyphenator;

/// The application's fonts, each part opened when it is first needed. It holds textures, so it must be destroyed
/// before the renderer.
class Fonts : public core::Service<Fonts> {
public:
    Fonts(std::filesystem::path folder, std::filesystem::path hyphenationPatterns);
    ~Fonts();

    /// The family name that a file of the folder carries, or nothing when there is no such font.
    std::string familyOf(const std::string& fileName);

    /// Throws `core::FatalError` when the folder holds no font at all.
    const Face& face(const TextFormat& format);
    /// `preferred` when it has the character or when no face has, else the largest face that has it.
    const Face& faceWith(char32_t character, const Face& preferred);

    const Hyphenator& hyphenator();
    /// Reads the hyphenation patterns on a worker, which takes some ten milliseconds, so that the first text that
    /// divides a word need not wait for them.
    void prepareHyphenator();
    GlyphAtlas& atlas();

private:
    struct Entry {
        std::string fileName;
        std::string family;
        std::unique_ptr<Face> face;
    };

    /// From the most glyphs to the fewest.
    const std::vector<Entry>& entries();

    std::filesystem::path folder_;
    std::filesystem::path hyphenationPatterns_;
    std::vector<Entry> entries_;
    std::shared_ptr<const Hyphenator> hyphenator_;
    std::shared_future<std::shared_ptr<const Hyphenator>> hyphenatorMade_;
    std::unique_ptr<GlyphAtlas> atlas_;
};

} // namespace runtime::text
