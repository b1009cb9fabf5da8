/*
 * Builds shapes as lists of functions that draw on a cairo context; nothing is drawn until trace()
 * runs them. Each transformation wraps a copy of the shape in a new function, so the method called
 * last acts outermost: turned() followed by at() turns about the origin and then moves. The basic
 * shapes come down to filled or stroked lines, and cut() combines two shapes through temporary
 * groups.
 */
#include "art/interface/kit/Shape.hpp"

#include "art/picture/Surface.hpp"

#include <cmath>

namespace art::interface {
namespace {

// Relies on an empty path, where cairo treats the first cairo_line_to() as a move. The strokes
// that end each drawing clear the path for the next.
void follow(cairo_t* context, const Line& line) {
    for (const Point point : line)
        cairo_line_to(context, point.x, point.y);
}

void strokePath(cairo_t* context, double width) {
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

/// What remains of `shape` when `tool` is laid over it with the given operator.
Shape cut(const Shape& shape, const Shape& tool, cairo_operator_t operation) {
    // The outer group keeps the operator away from whatever the context already holds. The tool
    // has a group of its own, so that it acts as one layer however many steps it has.
    return Shape([=](cairo_t* context) {
        cairo_save(context);
        cairo_push_group(context);
        shape.trace(context);
        cairo_push_group(context);
        tool.trace(context);
        cairo_pop_group_to_source(context);
        cairo_set_operator(context, operation);
        cairo_paint(context);
        // Popping a group restores the state from before its push, so the result is painted with
        // the operator that was in force outside.
        cairo_pop_group_to_source(context);
        cairo_paint(context);
        cairo_restore(context);
    });
}

} // namespace

void Shape::trace(cairo_t* context) const {
    for (const auto& step : steps_)
        step(context);
}

// Saving and restoring confines the change to this shape, so shapes added beside it are not moved
// or coloured too.
Shape Shape::after(std::function<void(cairo_t*)> prepare) const {
    return Shape([shape = *this, prepare = std::move(prepare)](cairo_t* context) {
        cairo_save(context);
        prepare(context);
        shape.trace(context);
        cairo_restore(context);
    });
}

Shape Shape::at(double x, double y) const {
    return after([=](cairo_t* context) { cairo_translate(context, x, y); });
}

Shape Shape::turned(double degrees) const {
    return after([=](cairo_t* context) { cairo_rotate(context, radians(degrees)); });
}

Shape Shape::scaled(double x, double y) const {
    return after([=](cairo_t* context) { cairo_scale(context, x, y); });
}

// The colour is set before the shape's own steps run, so a colour set further in wins:
// coloured(a).coloured(b) shows a.
Shape Shape::coloured(Colour colour) const {
    return after([=](cairo_t* context) { cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a); });
}

Shape Shape::silhouette() const {
    // Floods the area with the source in force and keeps it where the shape is, so a coloured()
    // called on the result decides the colour.
    return Shape([](cairo_t* context) { cairo_paint(context); }) & *this;
}

Shape Shape::mirrored(double x) const {
    // Flipping sends p to -p and the move adds 2x: with x at 10, a point at 3 goes to 17.
    return *this + scaled(-1, 1).at(2 * x, 0);
}

Shape Shape::mirroredDown(double y) const {
    return *this + scaled(1, -1).at(0, 2 * y);
}

// Four copies stand at 0, 90, 180 and 270 degrees; a count of 0 gives an empty shape.
Shape Shape::around(int count) const {
    Shape copies;
    for (int i = 0; i < count; ++i)
        copies += turned(360.0 * i / count);
    return copies;
}

Shape Shape::repeated(int count, Point step) const {
    Shape copies;
    for (int i = 0; i < count; ++i)
        copies += at(step * i);
    return copies;
}

// The other shape's steps go to the end, so it is painted over this one.
Shape& Shape::operator+=(const Shape& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Shape operator-(const Shape& a, const Shape& b) {
    return cut(a, b, CAIRO_OPERATOR_DEST_OUT);
}

Shape operator&(const Shape& a, const Shape& b) {
    return cut(a, b, CAIRO_OPERATOR_DEST_IN);
}

Shape circle(double radius) {
    return polygon(arc({}, radius, 0, 360));
}

Shape ring(double outerRadius, double innerRadius) {
    return stroke(arc({}, (outerRadius + innerRadius) / 2, 0, 360), outerRadius - innerRadius);
}

Shape box(double width, double height, double cornerRadius) {
    // polygon() grows the outline by the radius, so the corners are drawn in by as much first: a
    // width of 10 with radius 2 gives x = 3, and 3 + 2 is half the width again. The radius must
    // not exceed half the shorter side.
    const double x = width / 2 - cornerRadius, y = height / 2 - cornerRadius;
    return polygon({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, cornerRadius);
}

Shape star(int points, double outerRadius, double innerRadius, double rounding) {
    Line outline;
    // Outer and inner corners alternate, starting at the top; five points make ten corners, 36
    // degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(polar((i % 2 ? innerRadius : outerRadius) - rounding, 180.0 * i / points));
    return polygon(outline, rounding);
}

Shape image(const picture::Picture& picture, double width) {
    // Made once and shared by all copies of the shape, which also lets the function that holds it
    // be copied.
    const auto surface = std::make_shared<picture::Surface>(picture);
    const Point corner = Point{1.0 * picture.width(), 1.0 * picture.height()} * -0.5;
    return Shape([surface, corner](cairo_t* context) {
               // The picture replaces the source, so coloured() has no effect on it unless
               // silhouette() comes between.
               cairo_set_source_surface(context, surface->surface(), corner.x, corner.y);
               cairo_paint(context);
           })
        .scaled(width / picture.width());
}

Shape slab(double left, double top, double right, double bottom, double cornerRadius) {
    return box(right - left, bottom - top, cornerRadius).at((left + right) / 2, (top + bottom) / 2);
}

Shape polygon(Line outline, double rounding) {
    return Shape([outline = std::move(outline), rounding](cairo_t* context) {
        follow(context, outline);
        cairo_close_path(context);
        // Keeps the path for the stroke, half of whose width falls inside the outline; hence twice
        // the rounding. With a rounding of 0 the stroke adds nothing but still clears the path.
        cairo_fill_preserve(context);
        strokePath(context, 2 * rounding);
    });
}

Shape stroke(Line line, double width) {
    return Shape([line = std::move(line), width](cairo_t* context) {
        follow(context, line);
        strokePath(context, width);
    });
}

Shape taper(Line line, double startWidth, double endWidth) {
    return Shape([=, line = std::move(line)](cairo_t* context) {
        // Each step is stroked alone, as a cairo stroke has a single width, and the round caps
        // close the joints. Five points tapering from 8 to 4 give widths of 7, 6, 5 and 4. Fewer
        // than two points draw nothing.
        for (std::size_t i = 1; i < line.size(); ++i) {
            follow(context, {line[i - 1], line[i]});
            strokePath(context, std::lerp(startWidth, endWidth, 1.0 * i / (line.size() - 1)));
        }
    });
}

} // namespace art::interface
