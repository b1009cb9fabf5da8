#pragma once

#include <vector>

namespace runtime::display {

/// A column or a row of an image that is drawn in pieces.
struct Strip {
    /// In the image's own space.
    double start;
    double end;
    /// In the texture's frame.
    double source;
    double sourceSize;

    /// The part that shows a region of the frame, with its source counted from the start of that region.
    Strip within(double regionStart, double regionSize) const;
};

/// One axis of such an image.
struct GridAxis {
    double size;
    double scale;
    double frameSize;
    double gridStart;
    double gridSize;
};

/// The two borders and the centre between them. Borders that do not fit shrink alike.
std::vector<Strip> slices(const GridAxis& axis);
/// The repeated cells, of which the first and the last may be cut.
std::vector<Strip> tiles(const GridAxis& axis);

} // namespace runtime::display
