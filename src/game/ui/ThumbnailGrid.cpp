#include "game/ui/ThumbnailGrid.hpp"

#include "game/Engine.hpp"
#include "game/ScreenFit.hpp"
#include "game/ui/FlashFX.hpp"
#include "game/ui/IconButton.hpp"
#include "game/ui/PopFX.hpp"
#include "game/utils/DrawUtils.hpp"
#include "runtime/display/ColorMatrixFilter.hpp"
#include "runtime/input/Gestures.hpp"
#include "runtime/motion/Timers.hpp"
#include "runtime/motion/Tween.hpp"

#include <algorithm>
#include <limits>

namespace game::ui {

namespace {

/// As shares of the cell size.
constexpr double elementWidth = 0.75;
constexpr double elementHeight = 1.2;
constexpr double thumbnailWidth = 0.7;

/// In seconds.
constexpr double buildDelay = 0.15;
constexpr double waveDelay = 0.02;
constexpr double waveStep = 0.05;
constexpr double popDuration = 0.5;
constexpr double slideDuration = 1;

/// The wave of flashes starts when this many thumbnails have begun to pop in.
constexpr int popsBeforeFlash = 4;

} // namespace

ThumbnailGrid::ThumbnailGrid(const Layout& layout, int& currentScreenIDX, Factory makeThumbnail)
    : layout_(layout), rememberedPage_(currentScreenIDX), makeThumbnail_(std::move(makeThumbnail)),
      wid_(Engine::inst->wid), hei_(Engine::inst->hei) {
    add<Quad>(wid_, hei_)->setAlpha(0); // takes the swipes between the thumbnails
    container_ = add<Sprite>();
    startTimeout(buildDelay, {this, &ThumbnailGrid::build});
}

void ThumbnailGrid::build() {
    // A screen much wider than the design's has room for a fifth column.
    const int columns = ScreenFit::isWide() ? 5 : 4;
    const int perPage = columns * layout_.rows;
    pageCount_ = std::max(1, (layout_.count + perPage - 1) / perPage);
    page_ = std::clamp(rememberedPage_, 0, pageCount_ - 1);

    const int cell = cellSize(columns);
    createThumbnails({.numRows = layout_.rows,
                      .numColumns = columns,
                      .elementWidth = static_cast<int>(elementWidth * cell),
                      .elementHeight = static_cast<int>(elementHeight * cell),
                      .padding = layout_.menuMargin / 3},
                     static_cast<int>(thumbnailWidth * cell));
    top_ = layout_.top;
    if (ScreenFit::isTall()) {
        // On a tall screen the width runs out first, and the rows keep to the middle of their room.
        double bottom = 0;
        for (const Thumbnail* thumbnail : thumbnails_)
            bottom = std::max(bottom, thumbnail->boundsIn(container_.get()).bottom());
        top_ += std::max(0.0, std::trunc((layout_.availableHeight - bottom) / 2));
    }
    container_->setPosition(slideOrigin_ - page_ * wid_, top_);
    hideOtherPages();
    if (pageCount_ > 1)
        createControls();
    playEntrance();
}

int ThumbnailGrid::cellSize(int columns) const {
    const double byHeight = (layout_.availableHeight - layout_.rows * layout_.menuMargin) / layout_.rows;
    // On a tall screen the width between the margins runs out first.
    const double byWidth =
        (wid_ - 2 * layout_.margin - (columns - 1) * (layout_.menuMargin / 3)) / (columns * elementWidth);
    return static_cast<int>(std::min(byHeight, byWidth));
}

void ThumbnailGrid::createThumbnails(const utils::Grid& grid, int size) {
    const int perPage = grid.numRows * grid.numColumns;
    double pageWidth = 0;
    for (int idx = 0; idx < layout_.count; ++idx) {
        const Ref<Thumbnail> thumbnail = thumbnails_.emplace_back(makeThumbnail_(size, idx));
        const Point slot = grid.getXYviaCols(idx % perPage);
        thumbnail->screenIDX = idx / perPage;
        thumbnail->setPosition(Point(thumbnail->screenIDX * wid_, 0) + slot + thumbnail->pivot());
        container_->addChild(thumbnail);
        pageWidth = std::max(pageWidth, slot.x + size);
    }
    slideOrigin_ = std::trunc((wid_ - pageWidth) / 2);
}

void ThumbnailGrid::playEntrance() {
    const bool flashes = std::ranges::count(thumbnails_, page_, &Thumbnail::screenIDX) >= popsBeforeFlash;
    const double flashLag = (popsBeforeFlash - 1) * waveStep + waveDelay;
    double start = waveDelay;
    for (Thumbnail* thumbnail : thumbnails_) {
        if (thumbnail->screenIDX != page_)
            continue;
        thumbnail->setAlpha(0);
        startTimeout(start, {thumbnail, [thumbnail] { PopFX::play(thumbnail, popDuration, {}, false); }});
        if (flashes)
            startTimeout(start + flashLag, {thumbnail, [thumbnail] { FlashFX::play(thumbnail); }});
        start += waveStep;
    }
}

void ThumbnailGrid::createControls() {
    const int arrowSize = 2 * layout_.margin;
    leftArrow_ = add<IconButton>(arrowSize, icons::circledChevronLeft, Callback<>{this, [this] { slideBy(-1); }});
    rightArrow_ = add<IconButton>(arrowSize, icons::circledChevronRight, Callback<>{this, [this] { slideBy(1); }});
    placeArrows();
    dots_ = add<Sprite>();
    listenForSwipes(this, {this, [this](Swipe swipe) { slideBy(swipe.offset.x > 0 ? -1 : 1); }});
    updateControls();
}

/// At the edges of the safe room, in the gap between the two rows of the first page that lies nearest to half the
/// screen's height: clear of the thumbnails, and where a thumb reaches on a phone as on a tablet. Where that gap is
/// lower than the arrows, they shrink to its height.
void ThumbnailGrid::placeArrows() {
    const Rect room = ScreenFit::safeRoom();
    // The rows of the first page, from the top: where each begins and ends.
    std::vector<std::pair<double, double>> rows;
    for (const Thumbnail* thumbnail : thumbnails_)
        if (thumbnail->screenIDX == 0) {
            const Rect bounds = thumbnail->boundsIn(container_.get());
            const double top = bounds.y + top_;
            const auto row = std::ranges::find_if(rows, [&](const auto& r) { return std::abs(r.first - top) < 1; });
            if (row == rows.end())
                rows.emplace_back(top, top + bounds.height);
            else
                row->second = std::max(row->second, top + bounds.height);
        }
    std::ranges::sort(rows);

    const double arrowHeight = rightArrow_->height();
    double y = std::trunc((hei_ - arrowHeight) / 2);
    double scale = 1;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const double gapTop = rows[row - 1].second;
        const double gap = rows[row].first - gapTop;
        if (gap <= 0 || std::abs(gapTop + gap / 2 - hei_ / 2.0) >= nearest)
            continue;
        nearest = std::abs(gapTop + gap / 2 - hei_ / 2.0);
        scale = std::min(1.0, std::floor(gap) / arrowHeight);
        y = scale < 1 ? std::ceil(gapTop) : std::trunc(gapTop + (gap - arrowHeight) / 2);
    }
    for (Node* arrow : {leftArrow_.get(), rightArrow_.get()})
        arrow->setScale(scale);
    leftArrow_->setPosition(room.x, y);
    rightArrow_->setPosition(room.right() - rightArrow_->width(), y);
}

void ThumbnailGrid::updateControls() {
    rememberedPage_ = page_;
    leftArrow_->setVisible(page_ > 0);
    rightArrow_->setVisible(page_ < pageCount_ - 1);

    const int dotSize = this->dotSize();
    dots_->removeChildren(true);
    for (int page = 0; page < pageCount_; ++page)
        utils::DrawUtils::createPaginationCircle(dots_, dotSize, page == page_)->setX(2 * dotSize * page);
    dots_->setPosition(std::trunc((wid_ - dots_->width()) / 2), hei_ - 1.5 * dotSize);
}

void ThumbnailGrid::slideBy(int pages) {
    if (page_ + pages < 0 || page_ + pages >= pageCount_)
        return;
    page_ += pages;
    for (Thumbnail* thumbnail : thumbnails_) {
        if (thumbnail->screenIDX != page_)
            continue;
        const auto filter = make<ColorMatrixFilter>();
        filter->cache();
        thumbnail->setFilter(filter);
        thumbnail->setVisible(true);
    }
    updateControls();
    tweenTo(container_, slideDuration)
        .x(slideOrigin_ - page_ * wid_)
        .ease(Ease::QuintOut)
        .survivesStopAll()
        .onComplete({this, &ThumbnailGrid::hideOtherPages});
}

void ThumbnailGrid::hideOtherPages() {
    for (Thumbnail* thumbnail : thumbnails_)
        thumbnail->setVisible(thumbnail->screenIDX == page_);
}

} // namespace game::ui
