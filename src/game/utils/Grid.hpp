#pragma once

#include "runtime/core/Geometry.hpp"

#include <algorithm>

namespace game::utils {

/// Equal cells in rows and columns.
struct Grid {
    int numRows = 1;
    int numColumns = 1;
    int elementWidth = 50;
    int elementHeight = 50;
    int padding = 5;
    /// The position of the first cell.
    int left = 0;
    int top = 0;

    int thumbWidth() const { return elementWidth; }
    int thumbHeight() const { return elementHeight; }

    /// The top left corner of a cell when the cells fill row by row. There are as many rows as it takes.
    runtime::core::Point getXYviaCols(int index) const {
        const int columns = std::max(numColumns, 1);
        return runtime::core::Point(left + index % columns * (elementWidth + padding),
                                    top + index / columns * (elementHeight + padding));
    }
};

} // namespace game::utils
