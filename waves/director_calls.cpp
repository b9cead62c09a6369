/*
 * Gives the wave directors plain functions over the hero, score, upload and advertising
 * components. Each call looks its component up afresh and keeps no pointer, so nothing here
 * outlives a scene change.
 */
#include "waves/director_calls.h"

#include "actors/hero/select_character.h"
#include "actors/hero/single_player.h"
#include "actors/level/save_load_game.h"
#include "actors/level/score_manager.h"
#include "engine/core/engine.h"
#include "services/admob_manager.h"

namespace game::waves {

bool heroPicked() { return selectCharacter::PlayerSelected; }

bool heroDead() {
    SinglePlayer* hero = SinglePlayer::Instance();
    return hero && hero->brumkelisdead;
}

std::optional<int> levelPoints() {
    // An empty result keeps a missing score keeper apart from a real score of 0.
    if (ScoreManager* score = ScoreManager::Instance()) return score->emtiaz;
    return std::nullopt;
}

void updateTotalScore() {
    if (ScoreManager* score = ScoreManager::Instance()) score->UpdateTotalScore();
}

void sendProgress() {
    if (engine::Scene* scene = engine::SceneManager::active())
        if (SaveLoadgame* upload = scene->findFirst<SaveLoadgame>()) upload->sendSaveGame();
}

void offerRewardedVideo() {
    if (AdmobManager* ads = AdmobManager::Instance()) {
        // The request comes first, so a load is under way even when no video is ready to show yet.
        ads->RequestRewardBasedVideo();
        ads->UserOptToWatchAd();
    }
}

}  // namespace game::waves
