#include "game/ui/panel/PanelLayout.hpp"

#include <algorithm>

namespace game::ui::panel {
namespace {

int cut(double length) {
    return static_cast<int>(length);
}

} // namespace

PanelLayout::PanelLayout(const runtime::core::Rect& ui_rect, int itemsPerRow, bool useProgressBar)
    : wid(cut(ui_rect.width)), top(cut(ui_rect.y)), bottom(cut(ui_rect.bottom())) {
    const int margins = across(0.12);
    const int columnSpace = (wid - margins) / (itemsPerRow - 1);
    offset = margins / itemsPerRow;
    itemSize = columnSpace - offset;

    // A line one pixel high lies above the bar, and another below it. The divider is two pixels high.
    stripBottom = top + itemSize + 2 * offset;
    progBarY = useProgressBar ? stripBottom + 1 : stripBottom;
    progBarHei = cut(0.23 * itemSize);
    lowerTop = useProgressBar ? progBarY + progBarHei + 1 : progBarY + 2;

    // On a tall screen the fields stay together, in the middle of what there is.
    const int areaHei = std::min(bottom - lowerTop, across(0.2));
    const int areaTop = (lowerTop + bottom - areaHei) / 2;
    const int room = cut(0.9 * areaHei);
    captionY = cut(areaTop + 0.05 * room);
    valueY = cut(areaTop + 0.3 * room);
    const bool cramped = across(0.035) + across(0.075) > room;
    captionSize = cramped ? cut(0.3 * room) : across(0.035);
    valueSize = cramped ? cut(0.6 * room) : across(0.075);
    gearSize = cramped ? cut(0.8 * room) : across(0.12);
    hintButtonHei = cramped ? cut(0.82 * room) : across(0.1);
    hintButtonY = std::min(valueY, bottom - offset / 2 - hintButtonHei);
}

int PanelLayout::dealtX(int index) const {
    return offset + itemSize / 2 + index * (itemSize + offset);
}

int PanelLayout::closedX(int index, int count) const {
    return (wid - count * (itemSize + offset)) / 2 + dealtX(index);
}

} // namespace game::ui::panel
