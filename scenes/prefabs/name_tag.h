#pragma once
// The name tag that floats over a hero in a network match: "PlayerNameTag".

namespace scenes::prefabs {

inline constexpr const char* kPlayerNameTag = "PlayerNameTag";

void registerNameTag();

}  // namespace scenes::prefabs
