#pragma once

#include "game/overlays/Overlay.hpp"

namespace game::screens {
class Game;
}

namespace game::overlays {

/// The help before the first level: step 1 shows how to zoom and step 2 how to enlarge a tile, each on the real scene.
class HelpOverlay : public Overlay {
public:
    /// The callback runs after step 2. Without a play screen there is no demonstration.
    HelpOverlay(const Rect& panelRect, Callback<> callback, screens::Game* game, int tutorialStep = 1);

    /// For a level that is left while the help is up, which then counts as seen.
    void clean();

protected:
    void close() override;

private:
    /// The height that the help is laid out in: less than a tall screen's, or the button would cover the enlarged tile.
    int usedHei() const;
    void addHeader();
    void addPinchHelp();
    void addTapHelp();
    void addText(const std::string& text, double y);
    Ref<TextField> addGlyph(const char* glyph, double size, double heightFactor, double y);
    void addContinueButton();

    void demonstratePinch();
    void demonstrateTap();
    void stopDemo();

    Rect gamePanelRect;
    Callback<> callback_;
    Weak<screens::Game> game_;
    int step;
    Ref<TextField> hand_;
    Handle nextDemoStep_;
    double _zoomSpeed = 0;
    int _currentZoomSteps = -1;
};

} // namespace game::overlays
