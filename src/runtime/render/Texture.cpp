/*
 * Describes pictures as regions of a shared storage and turns their parts into the fractions that
 * vertices use. Regions are kept in storage pixels, while parts and frames come in the texture's
 * own units, with `scale_` pixels to a unit.
 */
#include "runtime/render/Texture.hpp"

#include "runtime/render/TextureStorage.hpp"

namespace runtime::render {
namespace {

Texture::Edges fractionsOf(const core::Rect& part, double width, double height) {
    if (width <= 0 || height <= 0)
        return {};
    return {static_cast<float>(part.x / width), static_cast<float>(part.y / height),
            static_cast<float>(part.right() / width), static_cast<float>(part.bottom() / height)};
}

// With a region at x = 100 and a scale of 2, a part at 10 that is 20 wide starts at pixel 120 and
// is 40 wide.
core::Rect inPixels(const core::Rect& part, const core::Rect& region, double scale) {
    return {region.x + part.x * scale, region.y + part.y * scale, part.width * scale, part.height * scale};
}

} // namespace

Texture::Texture(core::Bitmap bitmap, double scale, bool mipmaps)
    : storage_(std::make_shared<TextureStorage>(std::move(bitmap), mipmaps)), scale_(scale > 0 ? scale : 1) {
    // The size comes from the storage, because the bitmap has been moved from.
    region_.width = storage_->width();
    region_.height = storage_->height();
    measure({});
}

Texture::Texture(int width, int height)
    : storage_(std::make_shared<TextureStorage>(width, height, TextureStorage::Start::Transparent)), scale_(1) {
    region_.width = storage_->width();
    region_.height = storage_->height();
    measure({});
}

Texture::Texture(const Texture* parent, const core::Rect& region, std::optional<core::Rect> frame, double scale)
    : storage_(parent->storage_), region_(inPixels(region, parent->region_, parent->scale_)),
      scale_(parent->scale_ * scale) {
    // The frame arrives in the parent's units. At a scale of 0.5, a frame 30 wide measures 60 in
    // the new texture's units.
    if (frame)
        frame = {frame->x / scale, frame->y / scale, frame->width / scale, frame->height / scale};
    measure(frame);
}

void Texture::update(int x, int y, core::Bitmap patch) {
    // Textures cut from this one share its storage, so the patch shows in them too.
    storage_->update(x, y, std::move(patch));
}

std::size_t Texture::totalBytes() {
    return TextureStorage::totalBytes();
}

Texture::Edges Texture::coordinatesOf(const core::Rect& part) const {
    return fractionsOf(inPixels(part, region_, scale_), storage_->width(), storage_->height());
}

void Texture::measure(std::optional<core::Rect> frame) {
    frame_ = frame.value_or(core::Rect{0, 0, width(), height()});
    coordinates_ = fractionsOf(region_, storage_->width(), storage_->height());
    // A frame at x = -5 that is 40 wide, around a texture 30 wide, gives a coverage from 0.125 to
    // 0.875.
    coverage_ = fractionsOf({-frame_.x, -frame_.y, width(), height()}, frame_.width, frame_.height);
}

} // namespace runtime::render
