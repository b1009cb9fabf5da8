#pragma once

#include "runtime/core/Bitmap.hpp"

namespace runtime::render {

/// The pixels that a texture and its regions share: in memory until they are first drawn, on the GPU from then on.
class TextureStorage {
public:
    enum class Start : std::uint8_t { Undefined, Transparent };

    TextureStorage(core::Bitmap bitmap, bool mipmaps);
    /// Pixels to be drawn into, or patched. Transparent ones are cleared when the texture is made.
    TextureStorage(int width, int height, Start start = Start::Undefined);
    TextureStorage(const TextureStorage&) = delete;
    TextureStorage& operator=(const TextureStorage&) = delete;
    ~TextureStorage();

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasMipmaps() const { return mipmaps_; }

    void update(int x, int y, core::Bitmap patch);

    /// Binds the GL texture to the active unit, first uploading what is pending, and returns its name.
    unsigned bind();

    static std::size_t totalBytes();

    /// Deletes every GL texture, before the context goes. What was uploaded is lost.
    static void releaseAll();

private:
    struct Patch {
        int x;
        int y;
        core::Bitmap bitmap;
    };

    std::size_t bytes() const;
    int levels() const;
    void create();
    void clear();
    void release();

    int width_;
    int height_;
    bool mipmaps_ = false;
    Start start_ = Start::Undefined;
    unsigned name_ = 0;
    core::Bitmap pixels_;
    std::vector<Patch> patches_;
};

} // namespace runtime::render
