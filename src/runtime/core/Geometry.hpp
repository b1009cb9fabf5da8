#pragma once

#include <cmath>

namespace runtime::core {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double x, double y) : x(x), y(y) {}

    double length() const { return std::hypot(x, y); }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double width = 0, double height = 0)
        : x(x), y(y), width(width), height(height) {}

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }

    /// The left and top edges are inside, the right and bottom edges are not.
    bool contains(Point point) const { return point.x >= x && point.y >= y && point.x < right() && point.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }

    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both, even if one is empty.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

} // namespace runtime::core
