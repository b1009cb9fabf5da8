#pragma once

#include "game/Prelude.hpp"
#include "runtime/render/Texture.hpp"

namespace game::ui {

/// The picture of some points won or lost, outlined in white and twice as wide as high. It is drawn again only when
/// another one is asked for.
class PointsLabel {
public:
    /// `hei` is in the units of a container that has the scale `containerScale`.
    Texture* texture(const std::string& text, std::uint32_t color, int hei, double containerScale);

private:
    Ref<Texture> tex;
    int hei_ = 0;
};

} // namespace game::ui
