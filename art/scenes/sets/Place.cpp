#include "art/scenes/sets/Place.hpp"

#include <stdexcept>

namespace art::scenes {

// The build writes a line PLACE(Name) into this list for every file in the folder "places".
#define PLACE(Name) Place describe##Name();
#include "PlaceList.inc"
#undef PLACE

Place placeNamed(std::string_view name) {
#define PLACE(Name)                                                                                                    \
    if (name == #Name)                                                                                                 \
        return describe##Name();
#include "PlaceList.inc"
#undef PLACE
    throw std::runtime_error("there is no place named " + std::string(name));
}

} // namespace art::scenes
