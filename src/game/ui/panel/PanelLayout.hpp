#pragma once

#include "runtime/core/Geometry.hpp"

namespace game::ui::panel {

/// Where everything stands in the item panel, in whole screen pixels. From the top: the strip of tiles, the countdown
/// or a divider, and the lower area with its fields and buttons.
struct PanelLayout {
    /// As a share of the width.
    static constexpr double hintButtonColumn = 0.61;

    PanelLayout(const runtime::core::Rect& ui_rect, int itemsPerRow, bool useProgressBar);

    int wid;
    int top;
    int bottom;

    /// The gap around the tiles, and their side.
    int offset;
    int itemSize;

    int stripBottom;
    int progBarY;
    int progBarHei;

    int lowerTop;
    int captionY;
    int valueY;
    int captionSize;
    int valueSize;
    int gearSize;
    int hintButtonHei;
    int hintButtonY;

    /// The centre of a tile: in the row as it is dealt from the left, in a row of `count` that has closed ranks in the
    /// middle, and among `count` that are spread over the width.
    int dealtX(int index) const;
    int closedX(int index, int count) const;
    int spreadX(int index, int count) const { return wid / (count + 1) * (index + 1); }
    int tileY() const { return top + offset + itemSize / 2; }

    /// That share of the width.
    int across(double share) const { return static_cast<int>(wid * share); }
};

} // namespace game::ui::panel
