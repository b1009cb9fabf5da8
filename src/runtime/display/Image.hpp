#pragma once

#include "runtime/display/Quad.hpp"
#include "runtime/render/Texture.hpp"

namespace runtime::display {

/// A quad that shows a texture, tinted by its colour. Without a texture it draws nothing.
class Image : public Quad {
public:
    explicit Image(render::Texture* texture = nullptr);
    ~Image() override;

    /// A new texture is stretched to the present size, unless the image has none yet; see `readjustSize`.
    render::Texture* texture() const { return texture_; }
    void setTexture(render::Texture* texture);

    /// Takes the size of the texture and leaves the scale.
    void readjustSize();
    using Quad::readjustSize;

    Smoothing smoothing() const { return smoothing_; }
    void setSmoothing(Smoothing smoothing);

    /// Nine-slice: scaling stretches only this centre of the texture, and the borders keep their size.
    void setScale9Grid(const core::Rect& centre);
    /// Tiling: scaling repeats the texture in cells like this one. A size of 0 stands for the texture's own.
    void setTileGrid(const core::Rect& cell = {});

    /// The texture-mask style: as a mask, the image lets through only where its texture's alpha is above `threshold`.
    void setTextureMask(double threshold = 0.5);

    bool masksAsRectangle() const override { return maskThreshold_ < 0; }
    const render::Texture* shownTexture() const override { return texture_; }

protected:
    void render(render::Painter& painter) override;

private:
    struct Grid {
        core::Rect rect;
        bool tiled;
    };

    void renderStyled(render::Painter& painter) const;
    void renderGrid(render::Painter& painter) const;

    core::Ref<render::Texture> texture_;
    std::unique_ptr<Grid> grid_;
    float maskThreshold_ = -1;
    Smoothing smoothing_ = Smoothing::Bilinear;
};

} // namespace runtime::display
