#include "game/utils/Embedded.hpp"

#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/display/ParticleConfig.hpp"
#include "runtime/render/Texture.hpp"

#include <algorithm>
#include <optional>

namespace game::utils {
namespace {

using namespace runtime;

template <class T>
std::optional<T> decodeEmbedded(const std::filesystem::path& name, T (*decode)(std::string_view)) {
    // Only std::runtime_error and types derived from it count as a failed load; other exceptions
    // pass on to the caller.
    try {
        return decode(core::readFile(core::Folders::current().package / "embedded" / name));
    } catch (const std::runtime_error& error) {
        core::trace("Could not load " + name.string() + ": " + error.what());
        return std::nullopt;
    }
}

core::Bitmap whiteSquare() {
    constexpr int size = 64;
    core::Bitmap square(size, size);
    std::ranges::fill(square.pixels, 0xFF);
    return square;
}

} // namespace

core::Bitmap embeddedPicture(const std::string& fileName) {
    auto picture = decodeEmbedded(fileName, assets::decodePicture);
    return picture ? std::move(*picture) : whiteSquare();
}

core::Ref<render::Texture> embeddedTexture(const std::string& fileName) {
    const auto texture = core::make<render::Texture>(embeddedPicture(fileName));
    // The name is the file name without its folder and last extension: "icons/star.png" gives
    // "star".
    texture->setName(std::filesystem::path(fileName).stem());
    return texture;
}

std::shared_ptr<const display::ParticleConfig> embeddedParticles(const std::string& fileName) {
    const auto config = decodeEmbedded("particles/" + fileName, display::ParticleConfig::parse);
    return std::make_shared<const display::ParticleConfig>(config.value_or(display::ParticleConfig()));
}

} // namespace game::utils
