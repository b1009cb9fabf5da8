#include "runtime/render/TextureStorage.hpp"

#include "runtime/core/Workers.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

namespace runtime::render {
namespace {

/// In any smaller one, the regions of an atlas would run into each other.
constexpr int smallestMipmap = 2;

std::size_t bytesAlive = 0;

void discard(core::Bitmap& bitmap) {
    if (bitmap.pixels.size() >= core::Workers::freedAside)
        core::Workers::discard(std::move(bitmap.pixels));
    bitmap = {};
}

/// Never destroyed, because a static reference may hold a texture until after every other static has gone.
std::unordered_set<TextureStorage*>& uploaded() {
    static auto* storages = new std::unordered_set<TextureStorage*>;
    return *storages;
}

} // namespace

TextureStorage::TextureStorage(core::Bitmap bitmap, bool mipmaps)
    : width_(bitmap.width), height_(bitmap.height), mipmaps_(mipmaps), pixels_(std::move(bitmap)) {
    bytesAlive += bytes();
}

TextureStorage::TextureStorage(int width, int height, Start start) : width_(width), height_(height), start_(start) {
    bytesAlive += bytes();
}

TextureStorage::~TextureStorage() {
    bytesAlive -= bytes();
    discard(pixels_);
    release();
}

void TextureStorage::update(int x, int y, core::Bitmap patch) {
    if (patch.empty() || x < 0 || y < 0 || patch.width > width_ - x || patch.height > height_ - y)
        return;
    if (pixels_.empty()) {
        patches_.push_back({x, y, std::move(patch)});
        return;
    }
    for (int row = 0; row < patch.height; ++row)
        std::copy_n(patch.at(0, row), 4 * patch.width, pixels_.at(x, y + row));
}

unsigned TextureStorage::bind() {
    const bool pending = name_ == 0 || !patches_.empty();
    if (name_ == 0)
        create();
    else
        glBindTexture(GL_TEXTURE_2D, name_);
    for (const auto& [x, y, patch] : std::exchange(patches_, {}))
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    if (pending && mipmaps_)
        glGenerateMipmap(GL_TEXTURE_2D);
    return name_;
}

std::size_t TextureStorage::totalBytes() {
    return bytesAlive;
}

void TextureStorage::releaseAll() {
    while (!uploaded().empty())
        (*uploaded().begin())->release();
}

std::size_t TextureStorage::bytes() const {
    const std::size_t fullSize = std::size_t{4} * width_ * height_;
    return mipmaps_ ? fullSize + fullSize / 3 : fullSize;
}

int TextureStorage::levels() const {
    int levels = 1;
    while (mipmaps_ && levels <= smallestMipmap && std::max(width_, height_) >> levels > 0)
        ++levels;
    return levels;
}

// Storage of its final size from the start. A driver left to guess the levels may allocate a texture again, and hold
// both copies for a moment, when its mipmaps are made.
void TextureStorage::create() {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexStorage2D(GL_TEXTURE_2D, levels(), GL_RGBA8, width_, height_);
    if (!pixels_.empty())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels() - 1);
    if (pixels_.empty() && start_ == Start::Transparent)
        clear();
    discard(pixels_);
    uploaded().insert(this);
}

// A texture may be made in the middle of a draw, so the framebuffer and the state that a clear heeds are put back.
void TextureStorage::clear() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    std::array<GLboolean, 4> writes{};
    glGetBooleanv(GL_COLOR_WRITEMASK, writes.data());
    const GLboolean scissors = glIsEnabled(GL_SCISSOR_TEST);

    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    glColorMask(writes[0], writes[1], writes[2], writes[3]);
    if (scissors)
        glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glDeleteFramebuffers(1, &target);
}

void TextureStorage::release() {
    if (name_ == 0)
        return;
    glDeleteTextures(1, &name_);
    name_ = 0;
    uploaded().erase(this);
}

} // namespace runtime::render
