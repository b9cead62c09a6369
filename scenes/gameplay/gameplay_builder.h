#pragma once
// The level scene "GamePlay", built in parts. Each part makes its own objects once and records
// in GamePlayParts what later parts wire to; a later part receives those objects and never
// makes them again.

#include "actors/level/object_pooler.h"
#include "engine/core/engine.h"
#include "scenes/gameplay/level_layout.h"

#include <vector>

namespace engine {
class Text;
}

namespace game {
class GameplayLang;
class box;
class pausebtn;
}  // namespace game

namespace game::levels {
struct Level;
}

namespace game::waves {
class WaveDirector;
}

namespace scenes::gameplay {

struct GamePlayParts {
    // buildLevel: the level's screen ("Canvas") and its layers, drawn back to front.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* hud = nullptr;     // always there: touch controls, bars, points, the wave display
    engine::GameObject* notice = nullptr;  // the mission panel: over the level, under all below
    engine::GameObject* choice = nullptr;  // the hero choice
    engine::GameObject* panels = nullptr;  // pause, broken box, game over, win, the level end's offer and fireworks
    // buildBackdrops: each world's backdrop, off until the level manager switches the chosen one on.
    engine::GameObject* BGSpringOneFloor = nullptr;
    engine::GameObject* BGGraveOnefloor = nullptr;
    engine::GameObject* BGWinterOnefloor = nullptr;
    engine::GameObject* BGSpringTwoFloors = nullptr;
    engine::GameObject* BGGraveTwofloors = nullptr;
    engine::GameObject* BGWinterTwofloors = nullptr;
    engine::GameObject* AllTwofloorsBg = nullptr;  // the floor shared by the Grave and Winter two-floor levels
    // buildWaveDisplay: shown once a hero is picked, hidden while paused, written by the directors.
    engine::GameObject* displayWave = nullptr;
    engine::Text* waveText = nullptr;     // "WaveText"
    engine::Text* waveCount = nullptr;    // "currentlevelwavestxt"
    // buildHeroes
    engine::GameObject* brumkel = nullptr;     // the title hero
    engine::GameObject* zaravuvaze = nullptr;  // the second hero
    engine::Text* choiceTitle = nullptr;       // "choosecharTxt", the hero choice's title
    // buildPoolAndScore
    engine::GameObject* pool = nullptr;
    engine::GameObject* scoreManager = nullptr;
    engine::Text* pointsLabel = nullptr;       // "emtiaztxt", beside the points
    // buildLevelControl
    engine::GameObject* gameoverPanel = nullptr;    // the hero shows it a while after its death
    engine::GameObject* youWin = nullptr;           // the win panel the directors show
    engine::GameObject* admobObj = nullptr;         // the rewarded-video offer of the level end
    engine::GameObject* themeSoundTrack = nullptr;  // the level music
    engine::GameObject* bossSoundTrack = nullptr;   // the boss music, off until a director needs it
    engine::GameObject* treasureBox = nullptr;      // the box the hero must keep whole (tag "box")
    // The directors' objects, off until the level manager switches the chosen world's on.
    engine::GameObject* WMSpringOneFloorObj = nullptr;
    engine::GameObject* WMGraveOnefloorObj = nullptr;
    engine::GameObject* WMWinterOnefloorObj = nullptr;
};

void build(engine::Scene& scene);
// The level "SelectedLevel" names when it is one of the network mode (build() then makes the
// network match's parts), else nullptr.
const game::levels::Level* networkMatchLevel();

// The parts, in the order build() runs them.
void buildLevel(engine::Scene& scene, GamePlayParts& parts);         // ground, walls, zones, the screen
void buildBackdrops(engine::Scene& scene, GamePlayParts& parts);     // every world's backdrop
void buildVulture(engine::Scene& scene, GamePlayParts& parts);       // the vulture patrolling the sky
void buildWaveDisplay(engine::Scene& scene, GamePlayParts& parts);   // the wave number and the level's wave total
void buildHeroes(engine::Scene& scene, GamePlayParts& parts);        // heroes, cameras, buttons, hero choice
// In place of buildHeroes where two players share the device: both heroes in play.
void buildTwoHeroes(engine::Scene& scene, GamePlayParts& parts);
void buildPoolAndScore(engine::Scene& scene, GamePlayParts& parts);  // pool, score keeper, progress upload
void buildPoolAndScore(engine::Scene& scene, GamePlayParts& parts, std::vector<game::ObjectPoolItem> poolItems);
void buildLevelControl(engine::Scene& scene, GamePlayParts& parts);  // box, pause, panels, level manager, ads
void buildDirectors(engine::Scene& scene, GamePlayParts& parts);     // the wave directors
// The pieces of the level control that the two-player level uses too, in the order the level
// control builds them (the single-player level's mission panel comes after the box and texts,
// its win panel after the game over).
struct LevelKeeping {
    game::box& treasure;
    game::GameplayLang& lang;
    game::pausebtn* control;  // made by buildPauseAndGameOver
};
void buildMusic(engine::Scene& scene, GamePlayParts& parts);                  // theme and boss music
LevelKeeping buildBoxAndTexts(engine::Scene& scene, GamePlayParts& parts);   // the box, the level's texts
void buildPauseAndGameOver(engine::Scene& scene, GamePlayParts& parts,       // broken box, pause, game over
                           LevelKeeping& keeping);
void buildAds(engine::Scene& scene, GamePlayParts& parts);                    // the ad offer, free coins

// The spawn points (R1, R2, L1, L2, B1, B2), where an enemy stands on the ground, and the wiring
// every director shares: the spawn points, the wave text, the music, the ad offer, the win panel.
struct SpawnPoints {
    engine::GameObject* at[6] = {};  // R1, R2, L1, L2, B1, B2
};
SpawnPoints buildSpawnPoints(engine::Scene& scene);
void wireDirector(game::waves::WaveDirector& director, const SpawnPoints& points, const GamePlayParts& parts);

// After the level, its backdrops and its sky in a network match, in place of the rest.
void buildNetworkMatch(engine::Scene& scene, GamePlayParts& parts,
                       const game::levels::Level& level);  // session, host, lobby, match screens

}  // namespace scenes::gameplay
