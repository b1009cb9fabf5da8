#pragma once

#include "runtime/display/Filter.hpp"

#include <array>

namespace runtime::display {

/// Recolours a node. It starts neutral, and each adjustment applies on top of those before it.
class ColorMatrixFilter : public Filter {
public:
    void reset();
    void invert();
    /// From -1 to 1, which is half a turn of the colour wheel either way.
    void adjustHue(double amount);
    /// -1 gives grey, and 1 doubles the saturation.
    void adjustSaturation(double amount);
    /// -1 gives black, and 1 white.
    void adjustBrightness(double amount);

    /// So is one that is too faint to change any colour, like the long tail of a flash.
    bool isNeutral() const override;
    const render::Tone* tone() const override { return &matrix_; }

protected:
    LayerPointer apply(render::Painter& painter, const render::Layer& input, const core::Rect& content) const override;

private:
    /// A row each for red, green and blue: the weights of the three, and an offset.
    using Matrix = render::Tone;
    static constexpr Matrix identity = render::plainTone;

    static Matrix saturated(float factor);
    void concat(const Matrix& next);

    Matrix matrix_ = identity;
};

} // namespace runtime::display
