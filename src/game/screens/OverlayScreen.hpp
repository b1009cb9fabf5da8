#pragma once

#include "game/hub/PageTable.hpp"
#include "game/screens/MenuScreen.hpp"

namespace game::screens {

/// A preview of one overlay over the plain background: the page of every id that has no page of its own. Nothing
/// changes hands while it shows, and the back key leaves it.
class OverlayScreen : public MenuScreen {
public:
    static inline std::string& overlayID = hub::previewedOverlayID;

    OverlayScreen();

protected:
    void cleanUp() override;

private:
    Weak<Node> preview_;
};

} // namespace game::screens
