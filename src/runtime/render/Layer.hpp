#pragma once

#include "runtime/render/Texture.hpp"
#include "runtime/render/TextureStorage.hpp"

#include <memory>
#include <vector>

namespace runtime::render {

/// A picture that is drawn into and then shown. It lies in the top left corner of a storage that may be larger.
class Layer {
public:
    Layer(int width, int height) : storage_(width, height), width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    TextureStorage& storage() const { return storage_; }
    Texture::Edges coordinates() const;

private:
    friend class LayerPool;

    mutable TextureStorage storage_;
    int width_;
    int height_;
    bool taken_ = false; // in this frame
};

/// Lends layers, so that a filter which changes on every frame allocates nothing.
class LayerPool {
public:
    /// Its pixels are undefined. It is not lent again while it is held, nor within this frame.
    std::shared_ptr<Layer> take(int width, int height);
    /// Frees the layers that nobody holds and that this frame did without.
    void endFrame();

private:
    std::vector<std::shared_ptr<Layer>> layers_;
};

} // namespace runtime::render
