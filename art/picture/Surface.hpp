#pragma once

#include "art/picture/Picture.hpp"

#include <memory>

#include <cairo.h>

namespace art::picture {

/// A cairo image surface together with a context that draws on it.
class Surface {
public:
    /// A transparent surface.
    Surface(int width, int height);
    explicit Surface(const Picture& picture);

    cairo_surface_t* surface() const { return surface_.get(); }
    cairo_t* context() const { return context_.get(); }

    /// What has been drawn so far. Throws if a drawing call failed.
    Picture picture() const;

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

} // namespace art::picture
