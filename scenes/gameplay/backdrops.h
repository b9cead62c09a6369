#pragma once
// Each world's backdrop behind the level: a spring day for Spring, the graveyard under the
// world's sky for Grave and Winter. A backdrop is one object whose pictures are its children, so
// switching it switches them all; each draws its own crypt and mausoleum over the level's zones.

#include "engine/core/engine.h"

#include <string>

namespace scenes::gameplay {

// Drawing orders behind the level (its ground is -10), back to front.
namespace backdrop_order {
inline constexpr int kSky = -100;
inline constexpr int kSkyLight = -95;  // the sun or the moon
inline constexpr int kClouds = -94;
inline constexpr int kHills = -90;
inline constexpr int kProps = -50;     // trees, bushes, flowers, graves, crosses
inline constexpr int kShelter = -40;   // the mausoleum's building
inline constexpr int kLedge = -30;     // the crypt's block
}  // namespace backdrop_order

// The Spring backdrop's sky at the top of the view; its pictures pale it towards the horizon.
inline constexpr engine::Color kSpringSky{0.45f, 0.72f, 0.95f, 1};

// Adds the pictures of a spring day (sun, clouds, green hills, trees, flowers, a mossy stone
// ledge for the crypt and a barn for the mausoleum) to `backdrop`.
void buildSpringDay(engine::GameObject& backdrop);
// Adds the graveyard's pictures (moon, night hills, graves, crosses, dead trees, the crypt and
// the mausoleum) to `backdrop`.
void buildGraveyard(engine::GameObject& backdrop);

// A picture on a new child of `backdrop`: `look` drawn at `at` (world units) in `order`.
engine::GameObject& picture(engine::GameObject& backdrop, std::string name, engine::Vec2 at, const std::string& look,
                            int order);

}  // namespace scenes::gameplay
