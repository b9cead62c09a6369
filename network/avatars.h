#pragma once
// The heroes a player can bring into a network match, by avatar index: the name the lobby shows
// and the trigger of its preview. The index also picks the hero templates and the face image.

#include <array>
#include <string_view>

namespace game {

struct AvatarRow {
    std::string_view name;
    std::string_view previewTrigger;
};

inline constexpr std::array<AvatarRow, 2> kAvatars{{
    {"brumkel", "IsBoy"},
    {"pesadaiee", "IsGirl"},
}};

inline constexpr int kAvatarCount = static_cast<int>(kAvatars.size());

}  // namespace game
