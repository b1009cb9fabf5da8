#pragma once

#include <string_view>
#include <vector>

/// Points and lines. y runs down, and angles are in degrees, clockwise from straight up.
namespace art::interface {

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// Points joined by straight steps.
using Line = std::vector<Point>;

double radians(double degrees);
double length(Point vector);
double headingOf(Point vector);
Point polar(double radius, double heading);

/// The line through an SVG path of the absolute commands M, L and C.
Line curve(std::string_view path);
Line arc(Point centre, double radius, double from, double to);
/// An arc whose radius dwindles, so that it winds in on `centre`.
Line spiral(Point centre, double radius, double from, double to);

struct Station {
    Point position;
    double heading = 0;
};

/// Where one is, and which way one faces, after walking `share` (0 to 1) of the line's length.
Station stationOn(const Line& line, double share);

} // namespace art::interface
