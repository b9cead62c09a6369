#pragma once
// What the Grave and Winter directors use of the hero choice, the hero, the score keeper, the
// progress upload and the advertising manager. Each call does nothing when the scene lacks the
// component it needs.

#include <optional>

namespace game::waves {

bool heroPicked();  // the player has picked a hero in this level
bool heroDead();    // the hero in play has died
std::optional<int> levelPoints();  // the running level's points; none without a score keeper
void updateTotalScore();           // the level's stored points become the total, uploaded
void sendProgress();               // the progress upload of the scene's upload component
void offerRewardedVideo();         // loads a rewarded video and shows one if one is loaded

}  // namespace game::waves
