/*
 * Flattens curves, arcs and spirals into lists of points and measures along such lists.
 * appendCubic() and wind() fix how fine the steps are, whatever the size of the result. polar()
 * and headingOf() share one convention of angles, so a heading taken from a line can be passed
 * straight back to polar().
 */
#include "art/interface/kit/Geometry.hpp"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace art::interface {
namespace {

constexpr int stepsPerCurve = 32;
constexpr double degreesPerStep = 2;

// The line must not be empty, as its last point is the start of the curve. That point is already
// there, so the steps count from 1.
void appendCubic(Line& line, Point first, Point second, Point end) {
    const Point start = line.back();
    for (int i = 1; i <= stepsPerCurve; ++i) {
        const double t = static_cast<double>(i) / stepsPerCurve, s = 1 - t;
        line.push_back(start * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) + end * (t * t * t));
    }
}

// The leading 1 keeps the division by `steps` valid when `from` equals `to`; a full turn gives 181
// steps. The radius shrinks by a constant ratio, so with a final share of 0.2 it is 0.45 of the
// start halfway.
Line wind(Point centre, double radius, double from, double to, double finalShare) {
    const int steps = 1 + static_cast<int>(std::abs(to - from) / degreesPerStep);
    Line line;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        line.push_back(centre + polar(radius * std::pow(finalShare, t), std::lerp(from, to, t)));
    }
    return line;
}

} // namespace

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double length(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

double headingOf(Point vector) {
    // The swapped arguments put 0 at straight up and 90 at the right; results lie between -180 and
    // 180.
    return std::atan2(vector.x, -vector.y) / radians(1);
}

Point polar(double radius, double heading) {
    return {radius * std::sin(radians(heading)), -radius * std::cos(radians(heading))};
}

Line curve(std::string_view path) {
    std::istringstream words{std::string(path)};
    const auto point = [&] {
        Point result;
        if (!(words >> result.x >> result.y))
            throw std::invalid_argument("A number is missing from the path " + std::string(path));
        return result;
    };
    Line line;
    for (char command; words >> command;) {
        // Each point needs its own letter, and blanks, not commas, part the numbers. An M further
        // on joins with a straight step, like an L.
        if (command == 'M' || command == 'L') {
            line.push_back(point());
        } else if (command == 'C' && !line.empty()) {
            const Point first = point(), second = point(), end = point();
            appendCubic(line, first, second, end);
        } else {
            throw std::invalid_argument("A command is out of place in the path " + std::string(path));
        }
    }
    return line;
}

Line arc(Point centre, double radius, double from, double to) {
    return wind(centre, radius, from, to, 1);
}

Line spiral(Point centre, double radius, double from, double to) {
    return wind(centre, radius, from, to, 0.2);
}

// On (0, 0), (10, 0), (10, 10) a share of 0.75 leaves 15 to walk: 10 go on the first step, and the
// other 5 end at (10, 5), heading 180.
Station stationOn(const Line& line, double share) {
    double remaining = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        remaining += share * length(line[i] - line[i - 1]);
    for (std::size_t i = 1;; ++i) {
        // at() throws for a line of fewer than two points.
        const Point step = line.at(i) - line[i - 1];
        // The last step is taken whatever remains, so a share of 1 ends on the last point.
        if (remaining < length(step) || i + 1 == line.size())
            return {line[i - 1] + step * (remaining / length(step)), headingOf(step)};
        remaining -= length(step);
    }
}

} // namespace art::interface
