#pragma once

#include "art/interface/kit/Shape.hpp"
#include "art/interface/kit/Style.hpp"

namespace art::interface {

/// A transparent sheet that shapes are painted on, back to front.
class Canvas {
public:
    /// A sheet of `width` by `height` units that makes a picture with `resolution` pixels to the unit.
    Canvas(double width, double height, double resolution = 1);
    /// The same with the origin in the middle.
    static Canvas centred(double width, double height, double resolution = 1);

    void draw(const Shape& shape, const Style& style = {});
    /// Paints the whole sheet.
    void fill(const Style& style);

    picture::Picture picture() const;

private:
    picture::Picture rasterise(const Shape& shape) const;

    /// It is painted larger and reduced at the end, which smooths the edges.
    int oversampling_;
    double pixelsPerUnit_;
    Point origin_;
    picture::Picture pixels_;
};

} // namespace art::interface
