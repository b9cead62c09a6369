#pragma once
// The level scene "GamePlay", built in parts. Each part adds its objects and records in
// GamePlayParts what the later parts wire to.

#include "engine/core/engine.h"

namespace scenes::gameplay {

// Objects that more than one part of the level refers to.
struct GamePlayParts {
    engine::GameObject* canvas = nullptr;         // the level's screen-space user interface
    engine::GameObject* brumkel = nullptr;        // the title hero
    engine::GameObject* zaravuvaze = nullptr;     // the second hero
    engine::GameObject* displayWave = nullptr;    // the wave display, shown once a hero is picked
    engine::GameObject* pool = nullptr;           // the object pool
    engine::GameObject* scoreManager = nullptr;
    // Made by the level control (buildLevelControl) unless an earlier part made them first.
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

// The parts, in the order build() runs them.
void buildLevel(engine::Scene& scene, GamePlayParts& parts);         // ground, walls, trampoline, ceiling, scenery
void buildHeroes(engine::Scene& scene, GamePlayParts& parts);        // heroes, cameras, buttons, hero choice
void buildPoolAndScore(engine::Scene& scene, GamePlayParts& parts);  // pool, score keeper, progress upload
void buildLevelControl(engine::Scene& scene, GamePlayParts& parts);  // box, pause, panels, level manager, ads
void buildDirectors(engine::Scene& scene, GamePlayParts& parts);     // the wave directors

}  // namespace scenes::gameplay
