#pragma once
// Where the level's fixed parts stand, in world units: the ground, the end walls, the crypt
// against the left wall and the mausoleum. The level's solid parts and zones and every world's
// backdrop take their places from here. The camera keeps x in -14..5.3 and y in 0..0.8 and shows
// 8.9 units to each side, so the walls stand at the edges of what it can ever show.

#include "engine/core/math.h"

namespace scenes::gameplay {

// The top of the level's ground, where everything stands.
inline constexpr float kGroundTop = -3.0f;
inline constexpr float kGroundLeft = -25.0f, kGroundRight = 16.5f;
inline constexpr float kGroundMidX = (kGroundLeft + kGroundRight) / 2;
inline constexpr float kLeftWall = -22.6f;  // inner faces
inline constexpr float kRightWall = 13.9f;
// The crypt against the left wall: a jump high, solid for the heroes only.
inline constexpr float kCryptLeft = kLeftWall, kCryptWidth = 3.0f, kCryptHeight = 1.1f;
inline constexpr engine::Vec2 kCryptCentre{kCryptLeft + kCryptWidth / 2, kGroundTop + kCryptHeight / 2};
// The mausoleum whose darkness tints whoever stands in it; it stands on the ground at this x.
inline constexpr float kMausoleumX = 7.5f;
inline constexpr engine::Vec2 kMausoleumSize{3.4f, 3.6f};
// Where the level's cameras stand before they follow a hero.
inline constexpr engine::Vec3 kCameraStart{-4.0f, 0.0f, -10.0f};

}  // namespace scenes::gameplay
