#include "waves/director_calls.h"

#include "engine/core/engine.h"

// Interim: each call is wired as its component lands on main.
#if __has_include("frontend/select_character.h")
#include "frontend/select_character.h"
#define WAVES_HAVE_HERO_CHOICE 1
#endif
#if __has_include("actors/hero/single_player.h")
#include "actors/hero/single_player.h"
#define WAVES_HAVE_HERO 1
#endif
#if __has_include("actors/level/score_manager.h")
#include "actors/level/score_manager.h"
#include "actors/level/save_load_game.h"
#define WAVES_HAVE_SCORE 1
#endif
#if __has_include("frontend/admob_manager.h")
#include "frontend/admob_manager.h"
#define WAVES_HAVE_ADS 1
#endif

namespace game::waves {

bool heroPicked() {
#ifdef WAVES_HAVE_HERO_CHOICE
    return selectCharacter::PlayerSelected;
#else
    return false;
#endif
}

bool heroDead() {
#ifdef WAVES_HAVE_HERO
    SinglePlayer* hero = SinglePlayer::Instance();
    return hero && hero->brumkelisdead;
#else
    return false;
#endif
}

std::optional<int> levelPoints() {
#ifdef WAVES_HAVE_SCORE
    if (ScoreManager* score = ScoreManager::Instance()) return score->emtiaz;
#endif
    return std::nullopt;
}

void updateTotalScore() {
#ifdef WAVES_HAVE_SCORE
    if (ScoreManager* score = ScoreManager::Instance()) score->UpdateTotalScore();
#endif
}

void sendProgress() {
#ifdef WAVES_HAVE_SCORE
    if (engine::Scene* scene = engine::SceneManager::active())
        if (SaveLoadgame* upload = scene->findFirst<SaveLoadgame>()) upload->sendSaveGame();
#endif
}

void offerRewardedVideo() {
#ifdef WAVES_HAVE_ADS
    if (AdmobManager* ads = AdmobManager::Instance()) {
        ads->RequestRewardBasedVideo();
        ads->UserOptToWatchAd();
    }
#endif
}

}  // namespace game::waves
