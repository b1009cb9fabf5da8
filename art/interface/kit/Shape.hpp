#pragma once

#include "art/interface/kit/Paint.hpp"
#include "art/picture/Picture.hpp"

using cairo_t = struct _cairo;

namespace art::interface {

/// An area that can be moved, combined with others and painted on a canvas. It is white unless it brings colours.
class Shape {
public:
    Shape() = default;
    explicit Shape(std::function<void(cairo_t*)> trace) : steps_{std::move(trace)} {}

    void trace(cairo_t* context) const;

    Shape at(double x, double y) const;
    Shape at(Point position) const { return at(position.x, position.y); }
    /// Turned clockwise about the origin.
    Shape turned(double degrees) const;
    Shape scaled(double x, double y) const;
    Shape scaled(double factor) const { return scaled(factor, factor); }
    Shape coloured(Colour colour) const;
    /// The outline filled with one colour, whatever colours the shape has.
    Shape silhouette() const;

    /// The shape with its reflection in the upright line at `x`.
    Shape mirrored(double x = 0) const;
    /// The shape with its reflection in the level line at `y`.
    Shape mirroredDown(double y = 0) const;
    /// `count` copies, evenly turned about the origin.
    Shape around(int count) const;
    /// `count` copies, each `step` further on.
    Shape repeated(int count, Point step) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return a += b; }
    friend Shape operator-(const Shape& a, const Shape& b);
    friend Shape operator&(const Shape& a, const Shape& b);

private:
    /// The shape as traced after `prepare` has changed the context's state.
    Shape after(std::function<void(cairo_t*)> prepare) const;

    std::vector<std::function<void(cairo_t*)>> steps_;
};

/// These are centred on the origin.
Shape circle(double radius);
Shape ring(double outerRadius, double innerRadius);
Shape box(double width, double height, double cornerRadius = 0);
Shape star(int points, double outerRadius, double innerRadius, double rounding = 0);
/// A picture, `width` across.
Shape image(const picture::Picture& picture, double width);

/// A box given by its edges.
Shape slab(double left, double top, double right, double bottom, double cornerRadius = 0);
/// What the line encloses, grown by `rounding` all round.
Shape polygon(Line outline, double rounding = 0);
Shape stroke(Line line, double width);
/// A stroke whose width changes evenly along it.
Shape taper(Line line, double startWidth, double endWidth);

} // namespace art::interface
