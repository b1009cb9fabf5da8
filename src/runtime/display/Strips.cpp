/*
 * Cuts one axis of an image into strips, each pairing a span of the image with a span of the
 * texture's frame, either as borders and a centre or as repeated cells.
 */
#include "runtime/display/Strips.hpp"

#include <algorithm>
#include <cmath>

namespace runtime::display {

Strip Strip::within(double regionStart, double regionSize) const {
    const double from = std::max(source, regionStart);
    const double to = std::min(source + sourceSize, regionStart + regionSize);
    if (to <= from)
        return {};
    // A strip without source has returned above, so this never divides by zero. For 0 to 100
    // showing source 0 to 50, a region of 20 from 10 gives 20 to 60.
    const double stretch = (end - start) / sourceSize;
    return {start + (from - source) * stretch, start + (to - source) * stretch, from - regionStart, to - from};
}

std::vector<Strip> slices(const GridAxis& axis) {
    const double before = axis.gridStart;
    const double after = axis.frameSize - axis.gridStart - axis.gridSize;
    // Borders of 10 and 10 at scale 2 want 5 each; in a size of 8 they get 4 each and the centre
    // is empty.
    const double unit = std::min(1 / axis.scale, axis.size / (before + after));
    const double centreStart = before * unit;
    const double centreEnd = axis.size - after * unit;
    return {{0, centreStart, 0, before},
            {centreStart, centreEnd, before, axis.gridSize},
            {centreEnd, axis.size, axis.frameSize - after, after}};
}

std::vector<Strip> tiles(const GridAxis& axis) {
    constexpr int mostTiles = 1024;
    const double cell = (axis.gridSize > 0 ? axis.gridSize : axis.frameSize) / axis.scale;
    const double offset = std::fmod(axis.gridStart / axis.scale, cell);
    // Steps back one cell so that no gap is left at the start: with cells of 30 and a grid start
    // of 40, the first begins at -20 and is cut at 0.
    const double first = offset > 0 ? offset - cell : offset;

    std::vector<Strip> strips;
    for (int index = 0; index < mostTiles && first + index * cell < axis.size; ++index) {
        const double origin = first + index * cell;
        const double start = std::max(origin, 0.0);
        const double end = std::min(first + (index + 1) * cell, axis.size);
        strips.push_back({start, end, (start - origin) / cell * axis.frameSize, (end - start) / cell * axis.frameSize});
    }
    return strips;
}

} // namespace runtime::display
