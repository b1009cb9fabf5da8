#pragma once

#include "runtime/controls/Button.hpp"
#include "runtime/display/Image.hpp"

namespace runtime::controls {

/// A button that is one picture, as large as its first up texture. Pressed, it shows the down texture, or shrinks a
/// little when it has none. Disabled, it is half transparent.
class SimpleButton : public Button {
public:
    explicit SimpleButton(render::Texture* upState, render::Texture* downState = nullptr);

    render::Texture* upState() const { return upState_; }
    void setUpState(render::Texture* texture);
    render::Texture* downState() const { return downState_; }
    void setDownState(render::Texture* texture);

    /// Tints the picture.
    void setColor(display::Color color) { picture_->setColor(color); }

    core::Rect localBounds() const override { return picture_->localBounds(); }

private:
    void showState() override;

    core::Ref<render::Texture> upState_;
    core::Ref<render::Texture> downState_;
    core::Ref<display::Image> picture_;
};

} // namespace runtime::controls
