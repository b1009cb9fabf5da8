#pragma once

#include "runtime/core/Bitmap.hpp"
#include "runtime/core/Object.hpp"

#include <memory>
#include <string>

namespace runtime::display {
struct ParticleConfig;
}
namespace runtime::render {
class Texture;
}

/// The small files of the application's "embedded" folder, which are read at once and never queued. One that is
/// missing or damaged is logged, and something plain stands in for it.
namespace game::utils {

runtime::core::Bitmap embeddedPicture(const std::string& fileName);
runtime::core::Ref<runtime::render::Texture> embeddedTexture(const std::string& fileName);
std::shared_ptr<const runtime::display::ParticleConfig> embeddedParticles(const std::string& fileName);

} // namespace game::utils
