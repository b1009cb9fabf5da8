#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"

namespace game::screens::map {

class Map;

/// The bar below the map, which explains the levels' badges and holds the settings button.
class MapLegend : public Sprite {
public:
    MapLegend(Map* map, int legendHei);

private:
    void addBackground();
    void addCaptions();
    void addOptionsButton(Map* map);

    int wid_;
    int hei_;
};

} // namespace game::screens::map
