#include "runtime/text/GlyphAtlas.hpp"

#include "runtime/text/Face.hpp"

#include <algorithm>

namespace runtime::text {

namespace {

constexpr int pageSide = 1024;
/// When this many pages are full the atlas starts afresh, and each page goes with the last text that shows it.
constexpr int mostPages = 3;
/// A clear rim that belongs to each picture, so that its edges are smooth when it is turned or scaled.
constexpr int rim = 1;

core::Bitmap whiteWithRim(const Coverage& coverage) {
    core::Bitmap bitmap(coverage.width + 2 * rim, coverage.height + 2 * rim);
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            std::fill_n(bitmap.at(x + rim, y + rim), 4, coverage.at(x, y));
    return bitmap;
}

} // namespace

GlyphAtlas::Picture GlyphAtlas::picture(const Key& key) {
    if (const auto known = pictures_.find(key); known != pictures_.end())
        return known->second;

    Coverage coverage = key.face->rasterise(key.index, key.size, key.shift);
    if (key.strength > 0)
        coverage = coverage.blurred(key.blur, key.strength);
    Picture picture;
    if (!coverage.values.empty())
        picture = {pack(coverage), core::Point(coverage.left - rim, coverage.top - rim)};
    return pictures_[key] = picture;
}

core::Ref<render::Texture> GlyphAtlas::pack(const Coverage& coverage) {
    core::Bitmap bitmap = whiteWithRim(coverage);
    if (bitmap.width > pageSide || bitmap.height > pageSide)
        return core::make<render::Texture>(std::move(bitmap));

    if (shelfFilled_ + bitmap.width > pageSide) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfFilled_ = 0;
    }
    if (!page_ || shelfTop_ + bitmap.height > pageSide)
        startPage();

    const core::Rect region(shelfFilled_, shelfTop_, bitmap.width, bitmap.height);
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    const int left = std::exchange(shelfFilled_, shelfFilled_ + bitmap.width);
    page_->update(left, shelfTop_, std::move(bitmap));
    return core::make<render::Texture>(page_.get(), region);
}

void GlyphAtlas::startPage() {
    if (pageCount_++ == mostPages) {
        pictures_.clear();
        pageCount_ = 1;
    }
    page_ = core::make<render::Texture>(pageSide, pageSide);
    shelfTop_ = shelfHeight_ = shelfFilled_ = 0;
}

} // namespace runtime::text
