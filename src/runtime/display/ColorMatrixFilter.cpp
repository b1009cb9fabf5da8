/*
 * Recolours pixels with one matrix of three rows, each holding three weights and an offset. The
 * adjustments build a matrix of their own and hand it to `concat`, which folds it into `matrix_`
 * and reports the change. However many adjustments are made, drawing therefore takes a single
 * pass, or none where the matrix serves as a tone.
 */
#include "runtime/display/ColorMatrixFilter.hpp"

#include "runtime/render/Painter.hpp"

#include <numbers>

namespace runtime::display {
namespace {

/// What red, green and blue each give to the lightness of a colour.
constexpr float red = 0.299f, green = 0.587f, blue = 0.114f;

// The colours are premultiplied: the dot product scales the offset in the fourth place by alpha,
// and no channel may end up above alpha.
constexpr const char* recolor = R"(
    vec4 filtered(vec2 pixel) {
        vec4 color = first(pixel);
        vec3 changed = vec3(dot(color, parameters[0]), dot(color, parameters[1]), dot(color, parameters[2]));
        return vec4(clamp(changed, 0.0, color.a), color.a);
    })";

} // namespace

void ColorMatrixFilter::reset() {
    matrix_ = identity;
    changed();
}

void ColorMatrixFilter::invert() {
    concat({{{-1, 0, 0, 1}, {0, -1, 0, 1}, {0, 0, -1, 1}}});
}

// Turns the two axes of colour that lie across that of lightness.
void ColorMatrixFilter::adjustHue(double amount) {
    if (amount == 0)
        return;
    constexpr Matrix quarterTurn{{{-0.168f, -0.330f, 0.498f}, {0.328f, -0.035f, -0.293f}, {-1.25f, 1.05f, 0.2f}}};
    const float sine = std::sin(amount * std::numbers::pi);
    // At amount 0.5 the cosine is 0 and the sine 1, which leaves grey plus the whole quarter turn.
    // The rows of `quarterTurn` add up to 0, so greys keep their colour at any angle.
    Matrix turn = saturated(std::cos(amount * std::numbers::pi));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            turn[row][column] += sine * quarterTurn[row][column];
    concat(turn);
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    concat(saturated(1 + amount));
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    const float offset = amount;
    concat({{{1, 0, 0, offset}, {0, 1, 0, offset}, {0, 0, 1, offset}}});
}

bool ColorMatrixFilter::isNeutral() const {
    constexpr float halfAStep = 0.5f / 255;
    for (int row = 0; row < 3; ++row) {
        // With channels from 0 to 1, a row can't move its result by more than this sum. A
        // brightness of 0.001 stays below 0.5 / 255, about 0.002, and counts as neutral.
        float largestChange = 0;
        for (int column = 0; column < 4; ++column)
            largestChange += std::abs(matrix_[row][column] - identity[row][column]);
        if (largestChange >= halfAStep)
            return false;
    }
    return true;
}

Filter::LayerPointer ColorMatrixFilter::apply(render::Painter& painter, const render::Layer& input,
                                              const core::Rect&) const {
    return painter.process({recolor, {matrix_[0], matrix_[1], matrix_[2]}}, input);
}

// Blends between grey at factor 0 and the identity at 1. Each row adds up to 1, which keeps greys
// as they are.
ColorMatrixFilter::Matrix ColorMatrixFilter::saturated(float factor) {
    const float r = (1 - factor) * red, g = (1 - factor) * green, b = (1 - factor) * blue;
    return {{{r + factor, g, b}, {r, g + factor, b}, {r, g, b + factor}}};
}

void ColorMatrixFilter::concat(const Matrix& next) {
    Matrix product{};
    for (int row = 0; row < 3; ++row) {
        // The old offset also passes through the new weights: brightness 0.2 and then an inversion
        // give 1 - 0.2 = 0.8, while the reverse order gives 1.2.
        product[row][3] = next[row][3];
        for (int column = 0; column < 4; ++column)
            for (int step = 0; step < 3; ++step)
                product[row][column] += next[row][step] * matrix_[step][column];
    }
    matrix_ = product;
    changed();
}

} // namespace runtime::display
