#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::screens {

/// The page with the credits of config.xml.
class Credits : public overlays::Overlay {
public:
    Credits();

protected:
    void createContent() override;
    void close() override;
};

} // namespace game::screens
