#pragma once

#include "art/scenes/kit/Building.hpp"

namespace art::scenes {

/// A gabled house: a stone ground floor under half-timbered storeys that jut out.
struct TownHouse {
    float width = 3, depth = 3;
    float stoneHeight = 2;
    int storeys = 1;
    unsigned wash = 0xf0dcb4, shutters = 0x2f7890;
    Material tiles = roofTile;
};

/// Its gable faces -z above `foot`. The ground floor is left without doors and windows.
void townHouse(Stage& stage, Vec3 foot, const TownHouse& house);
/// A shuttered window over a flower box, which is lit only when the mood is dark.
void casement(Stage& stage, Vec3 centre, float width, float height, unsigned shutters);
/// Leaves, trails and blooms that spill from a line along x.
void flowerSpill(Stage& stage, Vec3 centre, float width, Vec3 colour);
/// A two-wheeled cart with its shafts towards -x. Returns the middle of its bed, which is 1.3 by 0.8.
Vec3 farmCart(Stage& stage, Vec3 base, const Material& boards);
/// A full sack, tied at the neck.
void tiedSack(Stage& stage, Vec3 base, float height, Turn turn = {});

} // namespace art::scenes
