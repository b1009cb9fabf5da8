#include "runtime/render/Surface.hpp"

#include "runtime/render/TextureStorage.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>

namespace runtime::render {
namespace {

constexpr int mostVertices = 4 * Device::mostQuads;

void clearTo(std::optional<std::uint32_t> color) {
    const auto channel = [&](int shift) { return (color.value_or(0) >> shift & 0xFF) / 255.0f; };
    glColorMask(true, true, true, true);
    glClearColor(channel(16), channel(8), channel(0), color ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// What the driver tells textures apart by when it makes a program for a call: filtering, mipmaps and whether each
/// side is a power of two.
int kindOf(const Binding& texture) {
    const auto whole = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    const TextureStorage& storage = *texture.storage;
    return static_cast<int>(texture.smoothing) * 8 + storage.hasMipmaps() * 4 + whole(storage.width()) * 2 +
           whole(storage.height());
}

} // namespace

Surface::Surface(Device& device) : device_(device), vertices_(std::make_unique_for_overwrite<Vertex[]>(mostVertices)) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &stencilBuffer_);
}

Surface::~Surface() {
    glDeleteRenderbuffers(1, &stencilBuffer_);
    glDeleteFramebuffers(1, &framebuffer_);
}

void Surface::begin(const Viewport& viewport, std::uint32_t color) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    reset(viewport, nullptr, 0x000000);
    if (color != 0x000000) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        clearTo(color);
    }
}

void Surface::begin(const Layer& layer, std::optional<std::uint32_t> color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.storage().bind(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    reset({0, 0, layer.width(), layer.height()}, &layer, color);
}

void Surface::reset(const Viewport& viewport, const Layer* layer, std::optional<std::uint32_t> color) {
    viewport_ = viewport;
    layer_ = layer;
    opaque_ = color.has_value();
    stencilReady_ = false;
    state_ = {area()};
    tone_ = plainTone;
    next_ = vertices_.get();
    flush();
    glDisable(GL_SCISSOR_TEST);
    clearTo(color);
}

void Surface::setState(const DrawState& state) {
    state_ = state;
    limit_ = vertices_.get();
}

void Surface::prepare(Binding texture, float pixels) {
    lastTexture_ = texture;
    if (texture.storage && texture.smoothing == Smoothing::Trilinear && !texture.storage->hasMipmaps())
        texture.smoothing = Smoothing::Bilinear;

    const auto slot = [&] { return std::ranges::find(batchTextures_, texture) - batchTextures_.begin(); };
    const int textures = batchTextures_.size() + (texture.storage && slot() == std::ssize(batchTextures_));
    const bool toned = tone_ != plainTone;
    const auto toneSlot = [&] { return std::ranges::find(batchTones_, tone_) - batchTones_.begin(); };
    const bool tonesFull = toned && std::ssize(batchTones_) == Program::mostTones && toneSlot() == Program::mostTones;
    if (state_ != batchState_ || next_ == vertices_.get() + mostVertices || tonesFull ||
        !worthSharing(texture, textures, pixels))
        flush();

    if (!texture.storage)
        batchHasPlain_ = true;
    else if (slot() == std::ssize(batchTextures_))
        batchTextures_.push_back(texture);
    slotOffset_ = texture.storage ? 2.0f * slot() : -2.0f;
    if (toned && batchTones_.empty())
        batchTones_.push_back(plainTone);
    if (toned && toneSlot() == std::ssize(batchTones_))
        batchTones_.push_back(tone_);
    toneOffset_ = toned ? 2.0f * toneSlot() : 0;
    batchState_ = state_;
    batchPixels_ += pixels;
    batchTexturedPixels_ += texture.storage ? pixels : 0;
    limit_ = vertices_.get() + mostVertices;
}

// Some drivers, the software ones among them, sample every texture of a call for each of its pixels. A backdrop is
// therefore cheaper in a call of its own.
bool Surface::worthSharing(Binding texture, int textures, float pixels) const {
    constexpr float mostWastedScreens = 0.75f;
    const float wasted = (batchPixels_ + pixels) * textures - batchTexturedPixels_ - (texture.storage ? pixels : 0);
    return textures <= Program::mostTextures && wasted <= mostWastedScreens * viewport_.width * viewport_.height;
}

// A software driver keeps a program for every order of texture kinds that a call binds, which costs memory for each
// new one. The coordinates of slots 2 and 3 have one precision, and so have those of slots 4 to 7, so that textures
// may change places within either group without a sampled value changing: they are put in order of kind there.
void Surface::sortSlots() {
    const int count = static_cast<int>(batchTextures_.size());
    std::array<int, Program::mostTextures> order{}; // the old slot of each new one
    std::iota(order.begin(), order.end(), 0);
    const auto byKind = [this](int a, int b) { return kindOf(batchTextures_[a]) < kindOf(batchTextures_[b]); };
    for (const auto& [first, end] : {std::pair(2, 4), std::pair(4, Program::mostTextures)})
        if (count > first + 1)
            std::stable_sort(order.begin() + first, order.begin() + std::min(end, count), byKind);
    if (std::is_sorted(order.begin(), order.end()))
        return;

    std::array<float, Program::mostTextures> shift{}; // for each old slot
    for (int slot = 0; slot < count; ++slot)
        shift[order[slot]] = 2.0f * static_cast<float>(slot - order[slot]);
    const auto oldSlot = [](float u) { return static_cast<int>(std::floor(u * 0.5f + 0.25f)); };
    // A coordinate beyond its slot's usual range could change precision when it moves; then the order stays.
    for (const Vertex* vertex = vertices_.get(); vertex != next_; ++vertex)
        if (const int slot = oldSlot(vertex->u);
            slot >= 2 && slot < count && std::ilogb(vertex->u) != std::ilogb(vertex->u + shift[slot]))
            return;
    for (Vertex* vertex = vertices_.get(); vertex != next_; ++vertex)
        if (const int slot = oldSlot(vertex->u); slot >= 2 && slot < count)
            vertex->u += shift[slot];
    std::vector<Binding> sorted;
    for (int slot = 0; slot < count; ++slot)
        sorted.push_back(batchTextures_[order[slot]]);
    batchTextures_ = std::move(sorted);
}

void Surface::flush() {
    if (next_ != vertices_.get()) {
        sortSlots();
        bind(batchState_);
        const Program::Parameter threshold[] = {{batchState_.threshold}};
        device_
            .quadProgram(static_cast<int>(batchTextures_.size()), batchHasPlain_, batchState_.threshold >= 0,
                         !batchTones_.empty())
            .use(view(), threshold, batchTones_);
        device_.draw({vertices_.get(), next_}, batchTextures_);
    }
    next_ = limit_ = vertices_.get();
    batchTextures_.clear();
    batchTones_.clear();
    batchHasPlain_ = false;
    batchPixels_ = batchTexturedPixels_ = 0;
}

void Surface::process(const Pass& pass, const Layer& input) {
    const float right = viewport_.width, bottom = viewport_.height;
    const Vertex corners[] = {{0, 0, 1}, {right, 0, 1}, {0, bottom, 1}, {right, bottom, 1}};
    const Binding textures[] = {{&input.storage()}, {pass.second ? pass.second : &input.storage()}};
    bind({area()});
    glDisable(GL_BLEND);
    device_.passProgram(pass.shader).use(view(), pass.parameters);
    device_.draw(corners, textures);
}

core::Bitmap Surface::read() {
    flush();
    core::Bitmap bitmap(viewport_.width, viewport_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Surface::bind(const DrawState& state) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer_ ? framebuffer_ : 0);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glDisable(GL_SCISSOR_TEST);
    if ((state.stencil != DrawState::Stencil::Test || state.maskDepth > 0) && !std::exchange(stencilReady_, true))
        clearStencil();
    if (const PixelRect& clip = state.clip; clip != area()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport_.x + clip.left, viewport_.y + (layer_ ? clip.top : viewport_.height - clip.bottom),
                  clip.width(), clip.height());
    }
    device_.apply(state, opaque_);
}

void Surface::clearStencil() {
    if (layer_) {
        const std::pair size(layer_->storage().width(), layer_->storage().height());
        glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
        if (std::exchange(stencilSize_, size) != size)
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.first, size.second);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
    }
    glClear(GL_STENCIL_BUFFER_BIT);
}

// A layer's first row is its top one, as in every texture. The window's first row is at the bottom.
Program::Parameter Surface::view() const {
    const float down = layer_ ? 1 : -1;
    return {2.0f / viewport_.width, 2 * down / viewport_.height, -1, -down};
}

} // namespace runtime::render
