#include "runtime/display/Image.hpp"

namespace runtime::display {

Image::Image(render::Texture* texture) : Quad(0, 0) {
    setTexture(texture);
}

Image::~Image() = default;

void Image::setTexture(render::Texture* texture) {
    if (texture == texture_.get())
        return;
    texture_ = texture;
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
    grid_ = std::make_unique<Grid>(centre, false);
    requestRedraw();
}

void Image::setTileGrid(const core::Rect& cell) {
    grid_ = std::make_unique<Grid>(cell, true);
    requestRedraw();
}

void Image::clearGrid() {
    grid_.reset();
    requestRedraw();
}

void Image::setTextureMask(double threshold) {
    maskThreshold_ = static_cast<float>(threshold);
    requestRedraw();
}

void Image::render(render::Painter&) {}

} // namespace runtime::display
