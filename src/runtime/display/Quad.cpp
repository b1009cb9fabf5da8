/*
 * Keeps one packed colour and alpha per corner and hands all four to the painter with the
 * rectangle. Corner changes meet in one setter, which asks for a redraw only when the packed value
 * differs, while a new size is reported as a change of bounds.
 */
#include "runtime/display/Quad.hpp"

#include "runtime/render/Painter.hpp"

#include <algorithm>

namespace runtime::display {
namespace {

constexpr std::uint32_t alphaBits = 0xFF000000;

} // namespace

Quad::Quad(double width, double height, Color color) : width_(width), height_(height) {
    corners_.fill(alphaBits | color);
}

void Quad::setColor(Color color) {
    for (int corner = 0; corner < 4; ++corner)
        setVertexColor(corner, color);
}

void Quad::setVertexColor(int corner, Color color) {
    setCorner(corner, (corners_.at(corner) & alphaBits) | (color & ~alphaBits));
}

void Quad::setVertexAlpha(int corner, double alpha) {
    // Clamping first keeps the level within 0 to 255, so that it fits the top byte: 0.5 gives
    // 127.5, which rounds to 128.
    const auto level = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    setCorner(corner, level << 24 | vertexColor(corner));
}

void Quad::readjustSize(double width, double height) {
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    boundsChanged();
}

void Quad::render(render::Painter& painter) {
    painter.drawQuad(render::Texture::Edges(0, 0, width_, height_), corners_);
}

void Quad::setCorner(int corner, std::uint32_t argb) {
    if (std::exchange(corners_[corner], argb) != argb)
        requestRedraw();
}

} // namespace runtime::display
