#pragma once

#include "art/scenes/kit/Materials.hpp"

namespace art::scenes {

constexpr Vec3 candlelight = rgb(0xffb468);

// A place may have 96 lamps. With a `power` of 0 these glow without using one up.

void flame(Stage& stage, Vec3 base, float height, Vec3 colour = rgb(0xffa030));
void candle(Stage& stage, Vec3 base, float height, float power = 0.1F);
void candlestick(Stage& stage, Vec3 base, float height, float power = 0.2F);
/// An iron lantern; with a `chainLength` it hangs from that far above its top.
void lantern(Stage& stage, Vec3 base, float height, float chainLength = 0, float power = 0.5F);
/// A lantern on an arm that juts from a wall towards -z.
void wallLantern(Stage& stage, Vec3 mount, float height, float power = 0.5F);
void lampPost(Stage& stage, Vec3 foot, float height, float power = 1);
/// Logs, embers, flames and sparks.
void fire(Stage& stage, Vec3 base, float radius, float power = 0.5F);
/// A widening trail of smoke, steam or spray.
void smoke(Stage& stage, Vec3 source, Vec3 drift, float radius, Vec3 colour, float thickness = 0.34F);
void sparkles(Stage& stage, Vec3 centre, Vec3 extent, int count, Vec3 colour);
/// A cord of pennants, which carries paper lanterns instead at a festival.
void garland(Stage& stage, Vec3 from, Vec3 to, float sag, float size = 0.16F);
/// A chain of links between two points.
void chain(Stage& stage, Vec3 from, Vec3 to, float link = 0.04F);

} // namespace art::scenes
