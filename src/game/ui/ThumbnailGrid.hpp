#pragma once

#include "game/Prelude.hpp"
#include "game/ui/Thumbnail.hpp"
#include "game/utils/Grid.hpp"

#include <functional>

namespace game::ui {

/// Thumbnails in pages that slide sideways under arrows, dots and swipes. It covers the whole screen, and the
/// thumbnails of the page that it opens on pop in and flash one after another.
class ThumbnailGrid : public Sprite {
public:
    struct Layout {
        int count;
        int rows;
        /// Where the first row begins, and the height that the size of the cells is worked out from.
        double top;
        double availableHeight;
        /// The metrics of the menu screen.
        int margin;
        int menuMargin;
    };

    /// Makes the thumbnail with that width and index.
    using Factory = std::function<Ref<Thumbnail>(int size, int idx)>;

    /// The thumbnails appear a moment later. `currentScreenIDX` is where the shown page is remembered between visits,
    /// -1 for none; it must outlive the grid.
    ThumbnailGrid(const Layout& layout, int& currentScreenIDX, Factory makeThumbnail);

private:
    void build();
    int cellSize(int columns) const;
    void createThumbnails(const utils::Grid& grid, int size);
    void playEntrance();

    void createControls();
    void placeArrows();
    int dotSize() const { return static_cast<int>(0.02 * hei_); }
    void updateControls();
    void slideBy(int pages);
    void hideOtherPages();

    Layout layout_;
    int& rememberedPage_;
    Factory makeThumbnail_;
    int wid_;
    int hei_;

    int page_ = 0;
    int pageCount_ = 1;
    /// The x of `container_` while it shows the first page.
    double slideOrigin_ = 0;
    /// The y of `container_`: the layout's top, or lower where the rows keep to the middle of a tall screen.
    double top_ = 0;
    std::vector<Ref<Thumbnail>> thumbnails_;
    Ref<Sprite> container_;
    Ref<Sprite> dots_;
    Ref<Node> leftArrow_;
    Ref<Node> rightArrow_;
};

} // namespace game::ui
