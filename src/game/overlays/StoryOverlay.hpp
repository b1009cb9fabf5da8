#pragma once

#include "game/overlays/TextDialog.hpp"

namespace game::overlays {

/// A page of text with a "Continue" button. `onContinue` is called after it has gone.
class StoryOverlay : public TextDialog {
public:
    static constexpr const char* defaultStory =
        "Once Upon a Time, there was born a baby girl. Skin as white as snow, and lips as red as the rose.";

    explicit StoryOverlay(const std::string& story_str = {}, Callback<> onContinue = {}, bool fadesOut = true,
                          double backdropAlpha = 0.9)
        : TextDialog(std::move(onContinue), fadesOut, backdropAlpha) {
        present(story_str.empty() ? defaultStory : story_str, "Continue", "StoryOverlay");
    }
};

} // namespace game::overlays
