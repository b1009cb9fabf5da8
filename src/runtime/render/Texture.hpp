#pragma once

#include "runtime/core/Bitmap.hpp"
#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"

#include <optional>
#include <string>

namespace runtime::render {

class TextureStorage;

/// A picture that can be drawn, or a region of one. It needs no GL until it is first drawn, and its pixels are freed
/// when the last texture that shows them goes.
class Texture : public core::Object {
public:
    /// A rectangle in single precision, by its edges.
    struct Edges {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        constexpr Edges() = default;
        constexpr Edges(float left, float top, float right, float bottom)
            : left(left), top(top), right(right), bottom(bottom) {}
    };

    /// `scale` is the number of pixels to a unit: at 2 the texture is half as wide as its bitmap.
    explicit Texture(core::Bitmap bitmap, double scale = 1, bool mipmaps = false);
    /// A transparent picture to be filled with `update`. Its pixels are cleared by the GPU, and only the patches pass
    /// through memory.
    Texture(int width, int height);

    /// The `region` of `parent`, in the parent's units. `frame` restores a transparent margin that was trimmed off: its
    /// size is the untrimmed size and its position is relative to the region, so zero or negative. At a `scale`
    /// of 2 the texture is half as wide as its region and frame.
    Texture(const Texture* parent, const core::Rect& region, std::optional<core::Rect> frame = {}, double scale = 1);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The size of the region, without the trimmed margin.
    double width() const { return region_.width / scale_; }
    double height() const { return region_.height / scale_; }
    /// The size with the trimmed margin, which is the size of an image that shows it.
    double frameWidth() const { return frame_.width; }
    double frameHeight() const { return frame_.height; }
    const core::Rect& frame() const { return frame_; }
    double scale() const { return scale_; }

    /// Replaces the pixels whose top left corner is (x, y) in the whole picture. A patch that does not fit is ignored.
    void update(int x, int y, core::Bitmap patch);

    /// The bytes of pixels that all living textures hold together.
    static std::size_t totalBytes();

    TextureStorage& storage() const { return *storage_; }
    /// The region in texture coordinates.
    const Edges& coordinates() const { return coordinates_; }
    /// A part of the region, given in its units, in texture coordinates.
    Edges coordinatesOf(const core::Rect& part) const;
    /// Where the region lies within the frame, in fractions of the frame.
    const Edges& coverage() const { return coverage_; }

private:
    void measure(std::optional<core::Rect> frame);

    std::shared_ptr<TextureStorage> storage_;
    Edges coordinates_;
    Edges coverage_;
    core::Rect region_; // in pixels of the storage
    core::Rect frame_;
    double scale_;
    std::string name_;
};

} // namespace runtime::render
