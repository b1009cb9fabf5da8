/*
 * Loads a font file twice, into FreeType for metrics and outlines and into HarfBuzz for shaping.
 * Metrics and the results of `shape` are in ems, to be multiplied by a font size, while
 * `rasterise` takes pixels and returns a coverage around the pen. The const methods still share
 * one HarfBuzz buffer and FreeType's single glyph slot, so calls on the same face must not overlap
 * between threads.
 */
#include "runtime/text/Face.hpp"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace runtime::text {

namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(double pixels) {
    // A shift of 0.3 pixels becomes 19, a size of 12.5 becomes 800.
    return std::lround(pixels * 64);
}

/// Up to this size, a glyph's horizontal edges are moved onto whole pixels.
constexpr double largestHintedSize = 28;

} // namespace

struct Face::Handles {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    // Also runs when `open` gives up halfway, with some handles still null. `FT_Done_FreeType`
    // frees the outlines along with the library.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    // In a font of 2048 units per em, 1434 units are 0.7.
    double toEms(double units) const { return units / outlines->units_per_EM; }
    /// Its extents have room for accents, which some fonts leave out of the ascender. Null when there is none.
    const TT_OS2* metrics() const { return static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(outlines, FT_SFNT_OS2)); }
};

std::unique_ptr<Face> Face::open(const std::filesystem::path& file) {
    auto handles = std::make_unique<Handles>();
    // Each step needs the one before, and the first failure ends the chain. Fonts with only
    // bitmaps are refused, as `toEms` needs the units per em of a scalable one.
    if (FT_Init_FreeType(&handles->library) || FT_New_Face(handles->library, file.c_str(), 0, &handles->outlines) ||
        !FT_IS_SCALABLE(handles->outlines))
        return nullptr;

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    handles->shaper = hb_font_create(face);
    // The font holds a reference to the face and the face one to the blob, so these two can be let
    // go here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return std::unique_ptr<Face>(new Face(std::move(handles)));
}

Face::Face(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

Face::~Face() = default;

std::string Face::family() const {
    const char* name = handles_->outlines->family_name;
    return name ? name : "";
}

bool Face::bold() const {
    return handles_->outlines->style_flags & FT_STYLE_FLAG_BOLD;
}

bool Face::italic() const {
    return handles_->outlines->style_flags & FT_STYLE_FLAG_ITALIC;
}

int Face::glyphCount() const {
    return static_cast<int>(handles_->outlines->num_glyphs);
}

// Index 0 is the glyph for missing characters.
bool Face::has(char32_t character) const {
    return FT_Get_Char_Index(handles_->outlines, character) != 0;
}

double Face::ascent() const {
    const TT_OS2* metrics = handles_->metrics();
    return handles_->toEms(metrics ? metrics->usWinAscent : handles_->outlines->ascender);
}

double Face::descent() const {
    const TT_OS2* metrics = handles_->metrics();
    // FreeType counts the descender as negative below the baseline, the OS/2 table as positive.
    // The result is positive downwards either way.
    return handles_->toEms(metrics ? metrics->usWinDescent : -handles_->outlines->descender);
}

double Face::capHeight() const {
    const TT_OS2* metrics = handles_->metrics();
    // The field exists only from version 2 of the table on. Otherwise the top of an H is measured
    // in font units, and a font without one falls back to the ascent.
    if (metrics && metrics->version >= 2 && metrics->sCapHeight > 0)
        return handles_->toEms(metrics->sCapHeight);
    const FT_Face face = handles_->outlines;
    const FT_UInt capital = FT_Get_Char_Index(face, 'H');
    if (capital && !FT_Load_Glyph(face, capital, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING))
        return handles_->toEms(static_cast<double>(face->glyph->metrics.horiBearingY));
    return ascent();
}

std::vector<Face::Glyph> Face::shape(std::u32string_view text) const {
    hb_buffer_t* buffer = handles_->buffer;
    // The buffer is reused, and clearing it also resets its content type and language, so both are
    // set again for each text.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < text.size(); ++i)
        hb_buffer_add(buffer, text[i], i);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // Fills in only what is not yet set, here script and direction. The language is set before, so
    // it does not depend on the system's locale.
    hb_buffer_guess_segment_properties(buffer);

    // Without ligatures, a text does not change its look where it is broken, or while it is typed.
    constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(handles_->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    // After shaping, `codepoint` holds a glyph index and no longer a character. HarfBuzz's y
    // points up and ours down, hence the minus.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, handles_->toEms(positions[i].x_advance),
                          handles_->toEms(positions[i].x_offset), handles_->toEms(-positions[i].y_offset)});
    return glyphs;
}

Coverage Face::rasterise(unsigned glyph, double size, double shift) const {
    const FT_Face face = handles_->outlines;
    // Light hinting moves outlines only vertically, so it does not disturb the shift by part of a
    // pixel below.
    const int hinting = size <= largestHintedSize ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // Zero for the resolution means 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(face, 0, toFixed(size), 0, 0) || FT_Load_Glyph(face, glyph, hinting | FT_LOAD_NO_BITMAP))
        return {};
    // Has to come between loading and rendering, while the glyph is still an outline.
    FT_Outline_Translate(&face->glyph->outline, toFixed(shift), 0);
    // A space has no bitmap and yields an empty coverage, as failures do.
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) || !face->glyph->bitmap.buffer)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType counts the top row upwards from the baseline, so 10 becomes a `top` of -10.
    Coverage coverage{face->glyph->bitmap_left, -face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                      static_cast<int>(bitmap.rows)};
    for (int y = 0; y < coverage.height; ++y) {
        // Rows may be padded, so they are stepped by the pitch but copied only as far as the
        // width.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    return coverage;
}

} // namespace runtime::text
