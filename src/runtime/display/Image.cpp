/*
 * Draws a texture over the quad, whole or cut into the pieces of a grid. Setters store the style
 * and request a redraw. `render` then takes the short path for a plain image, or `renderStyled`
 * where a grid or a mask threshold is set. There is one grid at a time, so a nine-slice replaces a
 * tiling and the other way round.
 */
#include "runtime/display/Image.hpp"

#include "runtime/display/Strips.hpp"
#include "runtime/render/Painter.hpp"

namespace runtime::display {

Image::Image(render::Texture* texture) : Quad(0, 0) {
    // The quad starts at 0 by 0, so the first texture also gives it its size.
    setTexture(texture);
}

Image::~Image() = default;

void Image::setTexture(render::Texture* texture) {
    if (texture == texture_.get())
        return;
    texture_ = texture;
    // This comes after the assignment because `readjustSize` reads the new texture. One size of 0
    // is not enough: an image of 0 by 50 keeps its size.
    if (ownWidth() == 0 && ownHeight() == 0)
        readjustSize();
    requestRedraw();
}

void Image::readjustSize() {
    if (texture_)
        readjustSize(texture_->frameWidth(), texture_->frameHeight());
}

void Image::setSmoothing(Smoothing smoothing) {
    if (std::exchange(smoothing_, smoothing) != smoothing)
        requestRedraw();
}

void Image::setScale9Grid(const core::Rect& centre) {
    grid_ = std::make_unique<Grid>(Grid{centre, false});
    requestRedraw();
}

void Image::setTileGrid(const core::Rect& cell) {
    grid_ = std::make_unique<Grid>(Grid{cell, true});
    requestRedraw();
}

void Image::setTextureMask(double threshold) {
    // Any value from 0 up turns the style on, and a negative one turns it off, as in the initial
    // state.
    maskThreshold_ = static_cast<float>(threshold);
    requestRedraw();
}

void Image::render(render::Painter& painter) {
    if (!texture_)
        return;
    if (grid_ || maskThreshold_ >= 0) [[unlikely]]
        renderStyled(painter);
    else
        painter.drawTexture(*texture_, ownWidth(), ownHeight(), corners(), smoothing_);
}

void Image::renderStyled(render::Painter& painter) const {
    // The threshold applies only while a mask is drawn; shown normally, the image keeps the outer
    // one. The outer state is put back at the end so that the threshold does not leak into what is
    // drawn next.
    const render::DrawState outer = painter.state();
    render::DrawState state = outer;
    if (painter.drawsMask())
        state.threshold = maskThreshold_;
    painter.setState(state);
    if (grid_)
        renderGrid(painter);
    else
        painter.drawTexture(*texture_, ownWidth(), ownHeight(), corners(), smoothing_);
    painter.setState(outer);
}

// Every piece takes the colour of the first corner, whereas a plain image uses all four.
void Image::renderGrid(render::Painter& painter) const {
    const auto cut = grid_->tiled ? tiles : slices;
    const core::Rect& grid = grid_->rect;
    const core::Rect& frame = texture_->frame();
    // The scale goes in without its sign, so a mirrored image is cut like an unmirrored one.
    const auto columns = cut({ownWidth(), std::abs(scaleX()), frame.width, grid.x, grid.width});
    const auto rows = cut({ownHeight(), std::abs(scaleY()), frame.height, grid.y, grid.height});

    for (const Strip& untrimmedRow : rows) {
        // The grid is laid out over the frame, which can be larger than the texture. With a frame
        // y of -5, the texture's own pixels begin 5 below the top of the frame.
        const Strip row = untrimmedRow.within(-frame.y, texture_->height());
        for (const Strip& untrimmedColumn : columns) {
            const Strip column = untrimmedColumn.within(-frame.x, texture_->width());
            // A strip that lies wholly in the frame's empty border has no source left and is
            // skipped.
            const core::Rect source{column.source, row.source, column.sourceSize, row.sourceSize};
            if (!source.empty())
                painter.drawQuad(render::Texture::Edges(column.start, row.start, column.end, row.end),
                                 render::Painter::allOver(corners()[0]), {&texture_->storage(), smoothing_},
                                 texture_->coordinatesOf(source));
        }
    }
}

} // namespace runtime::display
