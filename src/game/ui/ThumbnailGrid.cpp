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
    if (ScreenFit::extraHeight() > 0) {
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

/// At the edges of the safe room, where they lie on no thumbnail: at half the screen's height, in the middle of a gap
/// between two rows, or at the foot of the screen beside the dots, the nearest to the middle first. Where none of
/// those has room, they shrink into the widest gap.
void ThumbnailGrid::placeArrows() {
    const Rect room = ScreenFit::safeRoom();
    const Point size{rightArrow_->width(), rightArrow_->height()};
    std::vector<Rect> page;
    for (const Thumbnail* thumbnail : thumbnails_)
        if (thumbnail->screenIDX == 0) {
            const Rect bounds = thumbnail->boundsIn(container_.get());
            page.emplace_back(bounds.x + slideOrigin_, bounds.y + top_, bounds.width, bounds.height);
        }
    const auto freeAt = [&](double y, double height) {
        const Rect left(room.x, y, size.x, height);
        const Rect right(room.right() - size.x, y, size.x, height);
        return std::ranges::none_of(page, [&](const Rect& r) { return r.intersects(left) || r.intersects(right); });
    };

    Rect widestGap;
    std::vector<double> places{static_cast<double>(hei_ / 2)};
    for (const Rect& above : page)
        for (const Rect& below : page)
            if (below.y > above.bottom() && freeAt(above.bottom(), below.y - above.bottom())) {
                places.push_back(std::trunc((above.bottom() + below.y - size.y) / 2));
                if (below.y - above.bottom() > widestGap.height)
                    widestGap = Rect(0, above.bottom(), 1, below.y - above.bottom());
            }
    std::ranges::stable_sort(places, {}, [this](double y) { return std::abs(y - hei_ / 2); });
    places.push_back(std::trunc(std::min(room.bottom() - dotSize() - size.y / 2, room.bottom() - size.y)));

    const auto found = std::ranges::find_if(places, [&](double y) { return freeAt(y, size.y); });
    double y = found == places.end() ? hei_ / 2 : *found;
    double scale = 1;
    if (found == places.end() && !widestGap.empty()) {
        scale = std::floor(widestGap.height) / size.y;
        y = std::ceil(widestGap.y);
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
