/*
 * Parses an SVG document from memory with librsvg and draws it through a cairo context into a
 * Picture, turning a failure of either step into one exception.
 */
#include "art/picture/Svg.hpp"

#include "art/picture/Surface.hpp"

#include <stdexcept>
#include <string>

#include <librsvg/rsvg.h>

namespace art::picture {

Picture rasteriseSvg(std::string_view document, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const Surface surface(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (handle && rsvg_handle_render_document(handle.get(), surface.context(), &viewport, &error))
        return surface.picture();

    // A null handle from a failed parse ends here too. The message is copied before g_clear_error
    // frees it.
    const std::string reason = error ? error->message : "no reason given";
    g_clear_error(&error);
    throw std::runtime_error("An SVG picture cannot be drawn: " + reason);
}

} // namespace art::picture
