/*
 * Lends layers whose storage is rounded up, so that requests of similar size can share one. `take`
 * reuses a free layer or adds one; `endFrame` then resets the marks that `take` has set.
 */
#include "runtime/render/Layer.hpp"

#include <algorithm>

namespace runtime::render {
namespace {

/// Sizes go in steps, so that a node that grows keeps its layers for a while.
int storageSize(int size) {
    constexpr int step = 64;
    // 100 becomes 128, and 128 stays 128.
    return (size + step - 1) / step * step;
}

} // namespace

Texture::Edges Layer::coordinates() const {
    return {0, 0, static_cast<float>(width_) / storage_.width(), static_cast<float>(height_) / storage_.height()};
}

std::shared_ptr<Layer> LayerPool::take(int width, int height) {
    const auto free = std::ranges::find_if(layers_, [&](const auto& layer) {
        return layer.use_count() == 1 && !layer->taken_ && layer->storage_.width() == storageSize(width) &&
               layer->storage_.height() == storageSize(height);
    });
    auto layer = free != layers_.end()
                     ? *free
                     : layers_.emplace_back(std::make_shared<Layer>(storageSize(width), storageSize(height)));
    layer->width_ = width;
    layer->height_ = height;
    layer->taken_ = true;
    return layer;
}

void LayerPool::endFrame() {
    // The exchange must come first in the condition: after a failed `use_count` test it would be
    // skipped, and a held layer would keep its mark into the next frame.
    std::erase_if(layers_,
                  [](const auto& layer) { return !std::exchange(layer->taken_, false) && layer.use_count() == 1; });
}

} // namespace runtime::render
