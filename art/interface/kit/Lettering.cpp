/*
 * Turns text into shapes made of glyph outlines. lettering() opens the font, lets HarfBuzz choose
 * and place the glyphs, and has traceText() draw them into the path of a scratch cairo context.
 * The path is then copied, centred and scaled, and the finished shape only replays it, with no
 * need of the font or the scratch surface.
 */
#include "art/interface/kit/Lettering.hpp"

#include "art/fonts/Packages.hpp"
#include "art/picture/Surface.hpp"

#include <stdexcept>

#include <hb.h>

namespace art::interface {
namespace {

// The deleter is a plain function pointer, so it has to be handed over together with the object.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<hb_font_t> openFont(const bake::Package& package) {
    const Owned<hb_blob_t> blob(hb_blob_create_from_file_or_fail(package.locate().c_str()), hb_blob_destroy);
    if (!blob)
        throw std::runtime_error("The font of the package " + package.name + " cannot be read");
    // HarfBuzz counts references: the face holds on to the blob and the font to the face, so the
    // local owners may let go on return.
    const Owned<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    return {hb_font_create(face.get()), hb_font_destroy};
}

/// Callbacks that add a glyph's outline to the path of a cairo context.
Owned<hb_draw_funcs_t> makePen() {
    Owned<hb_draw_funcs_t> pen(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(
        pen.get(),
        [](hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x, float y, void*) {
            // Fonts measure y upwards and cairo downwards, hence the minus here and in the other
            // callbacks.
            cairo_move_to(static_cast<cairo_t*>(context), x, -y);
        },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        pen.get(),
        [](hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x, float y, void*) {
            cairo_line_to(static_cast<cairo_t*>(context), x, -y);
        },
        nullptr, nullptr);
    // No callback is set for quadratic curves, which HarfBuzz then passes on as cubic ones.
    hb_draw_funcs_set_cubic_to_func(
        pen.get(),
        [](hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x, float y,
           void*) { cairo_curve_to(static_cast<cairo_t*>(context), x1, -y1, x2, -y2, x, -y); },
        nullptr, nullptr);
    return pen;
}

/// Adds the buffer's text to the context's path, in font units.
void traceText(cairo_t* context, hb_font_t* font, hb_buffer_t* buffer) {
    // hb_shape() needs the direction, script and language to be set, and they are derived from the
    // text here.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto pen = makePen();
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds the index of a glyph in the font, no longer a
        // character.
        hb_font_get_glyph_shape(font, glyphs[i].codepoint, pen.get(), context);
        // Cairo transforms points as they are added, so moving the origin places the next glyph
        // and leaves the earlier ones alone.
        cairo_translate(context, positions[i].x_advance, 0);
    }
    // The extents and the copy of the path are read in user space, so the origin has to return to
    // the start of the text first.
    cairo_identity_matrix(context);
}

Shape lettering(const bake::Package& package, const std::vector<hb_codepoint_t>& text, double size,
                double room = std::numeric_limits<double>::max()) {
    const auto font = openFont(package);
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);

    const picture::Surface scratch(1, 1);
    traceText(scratch.context(), font.get(), buffer.get());
    Point low, high;
    cairo_path_extents(scratch.context(), &low.x, &low.y, &high.x, &high.y);
    // Shared, because copies of the shape copy the function that holds the path.
    const std::shared_ptr<cairo_path_t> path(cairo_copy_path(scratch.context()), cairo_path_destroy);
    // The ink is centred before it is scaled, so the scale leaves its middle on the origin. With
    // 1000 units to the em, a size of 50 asks for 0.05; ink 4000 units wide in a room of 100
    // allows 0.025, which wins. Without ink the second quotient is infinite and the size decides.
    return Shape([path](cairo_t* context) {
               cairo_append_path(context, path.get());
               cairo_fill(context);
           })
        .at((low + high) * -0.5)
        .scaled(std::min(size / hb_face_get_upem(hb_font_get_face(font.get())), room / (high.x - low.x)));
}

} // namespace

// Each char becomes one code point, so the text has to be ASCII.
Shape script(std::string_view text, double size, double room) {
    return lettering(fonts::heavyTitle, {text.begin(), text.end()}, size, room);
}

Shape print(std::string_view text, double size) {
    return lettering(fonts::heavyBody, {text.begin(), text.end()}, size);
}

Shape sign(Sign which, double size) {
    return lettering(fonts::icons, {static_cast<hb_codepoint_t>(which)}, size);
}

} // namespace art::interface
