/*
 * Opens the fonts of a folder when a text first asks for one, picks faces from them, and holds the
 * hyphenator and the glyph atlas that texts share. The lookups go through `entries()`, which fills
 * its list once and then leaves it alone, so a reference to a face stays good as long as this
 * object does. A worker may make the hyphenator ahead of time and hand it over through a shared
 * future.
 */
#include "runtime/text/Fonts.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/text/Face.hpp"
#include "runtime/text/GlyphAtlas.hpp"
#include "runtime/text/Hyphenator.hpp"

#include <algorithm>
#include <chrono>

namespace runtime::text {

Fonts::Fonts(std::filesystem::path folder, std::filesystem::path hyphenationPatterns)
    : folder_(std::move(folder)), hyphenationPatterns_(std::move(hyphenationPatterns)) {}

Fonts::~Fonts() = default;

std::string Fonts::familyOf(const std::string& fileName) {
    const auto& all = entries();
    const auto entry = std::ranges::find(all, fileName, &Entry::fileName);
    return entry == all.end() ? std::string() : entry->family;
}

const Face& Fonts::face(const TextFormat& format) {
    // The family must match to score at all, and slant then outweighs weight: for a bold italic
    // format, a plain italic face scores 3 and a bold upright one 2. When no family matches, all
    // tie at 0 and the first entry wins, which has the most glyphs.
    const auto likeness = [&](const Entry& entry) {
        if (entry.family != format.font)
            return 0;
        return 1 + (entry.face->bold() == format.bold) + 2 * (entry.face->italic() == format.italic);
    };
    return *std::ranges::max_element(entries(), {}, likeness)->face;
}

const Face& Fonts::faceWith(char32_t character, const Face& preferred) {
    if (!preferred.has(character))
        for (const Entry& entry : entries())
            if (entry.face->has(character))
                return *entry.face;
    return preferred;
}

const Hyphenator& Fonts::hyphenator() {
    using namespace std::chrono_literals;
    // Waiting for no time merely asks whether the worker is done. A result that divides nothing is
    // passed over, so that the branch below tries the file itself and leaves a trace.
    if (!hyphenator_ && hyphenatorMade_.valid() && hyphenatorMade_.wait_for(0s) == std::future_status::ready &&
        hyphenatorMade_.get()->divides())
        hyphenator_ = hyphenatorMade_.get();
    // Still on its way, when a worker is busy with other work: the frame makes its own.
    if (!hyphenator_) {
        hyphenator_ = std::make_shared<Hyphenator>(hyphenationPatterns_);
        if (!hyphenator_->divides())
            core::trace("Hyphenator | cannot read " + hyphenationPatterns_.string());
    }
    return *hyphenator_;
}

void Fonts::prepareHyphenator() {
    if (hyphenator_ || hyphenatorMade_.valid() || !core::Workers::exists())
        return;
    // A promise cannot be copied, but a shared pointer to it can, and so can the task that
    // captures it. The path is captured by value, so the task does not touch this object.
    const auto made = std::make_shared<std::promise<std::shared_ptr<const Hyphenator>>>();
    hyphenatorMade_ = made->get_future().share();
    core::Workers::current().run(
        [made, patterns = hyphenationPatterns_] {
            try {
                made->set_value(std::make_shared<Hyphenator>(patterns));
            } catch (...) {
                // The failure is kept in the future and thrown again by `get()` in `hyphenator()`.
                made->set_exception(std::current_exception());
            }
        },
        {});
}

GlyphAtlas& Fonts::atlas() {
    if (!atlas_)
        atlas_ = std::make_unique<GlyphAtlas>();
    return *atlas_;
}

const std::vector<Fonts::Entry>& Fonts::entries() {
    if (!entries_.empty())
        return entries_;

    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the check after the loop reports it.
    std::error_code missingFolder;
    for (const auto& file : std::filesystem::directory_iterator(folder_, missingFolder)) {
        if (auto face = Face::open(file.path()))
            entries_.push_back({file.path().filename(), face->family(), std::move(face)});
        else
            core::trace("Fonts | not a font: " + file.path().string());
    }
    if (entries_.empty())
        throw core::FatalError("there is no font in " + folder_.string());

    // A folder is listed in no set order, so equal glyph counts are settled by file name. Both
    // `face` and `faceWith` rely on this order when several entries would do.
    std::ranges::sort(entries_, {},
                      [](const Entry& entry) { return std::pair(-entry.face->glyphCount(), entry.fileName); });
    return entries_;
}

} // namespace runtime::text
