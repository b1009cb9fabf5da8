#pragma once

#include "art/scenes/stage/Model.hpp"

namespace art::scenes {

/// A mood, and the trimmings that any place is given in it, indoors or out.
struct Season {
    /// Its file in this folder.
    std::string name;
    Mood mood;
    void (*dress)(Model&);
};

namespace seasons {
Season snow();
Season autumn();
Season moonlight();
Season blossom();
Season rain();
Season lanterns();
Season mist();
Season summer();
} // namespace seasons

} // namespace art::scenes
