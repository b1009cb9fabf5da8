#pragma once

#include "runtime/display/Node.hpp"

#include <array>

namespace runtime::display {

/// A rectangle with a colour and an alpha at each corner. The corners are numbered 0 top left, 1 top right, 2 bottom
/// left and 3 bottom right.
class Quad : public Node {
public:
    Quad(double width, double height, Color color = 0xFFFFFF);

    /// The colour of the first corner. Setting it sets all four and leaves their alphas.
    Color color() const { return vertexColor(0); }
    void setColor(Color color);

    Color vertexColor(int corner) const { return corners_.at(corner) & 0xFFFFFF; }
    void setVertexColor(int corner, Color color);
    void setVertexAlpha(int corner, double alpha);

    /// Changes the size in the quad's own space and leaves the scale.
    void readjustSize(double width, double height);

    core::Rect localBounds() const override { return {0, 0, width_, height_}; }

    /// Whether, as a mask, it lets exactly its rectangle through.
    virtual bool masksAsRectangle() const { return true; }

protected:
    void render(render::Painter& painter) override;

    double ownWidth() const { return width_; }
    double ownHeight() const { return height_; }
    /// As 0xAARRGGBB, not premultiplied.
    const std::array<std::uint32_t, 4>& corners() const { return corners_; }

private:
    void setCorner(int corner, std::uint32_t argb);

    double width_;
    double height_;
    std::array<std::uint32_t, 4> corners_;
};

} // namespace runtime::display
