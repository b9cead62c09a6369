#include "scenes/multioff/multioff_builder.h"

#include "actors/level/gameplay_lang.h"
#include "actors/level/pausebtn.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/gameplay/pool_items.h"
#include "scenes/kit/scene_kit.h"
#include "services/sound_setting.h"
#include "twoplayer/level_manager_multi_off.h"
#include "twoplayer/multi_off_wm_spring_one_floor.h"

namespace scenes::multioff {
namespace {

using gameplay::GamePlayParts;

// The win panel: play the level again or go to the menu.
void buildWin(GamePlayParts& parts, gameplay::LevelKeeping& keeping) {
    const kit::TwoButtonDialog win =
        kit::twoButtonDialog(*parts.panels, "YouWin", "wintxt", "Welldone!",
                             {*keeping.control, "RestartGame", "restarttxt", "Restart"},
                             {*keeping.control, "toMainMenu", "winmenutxt", "Menu"});
    keeping.lang.wintxt = &win.message;
    keeping.lang.winmenutxt = &win.second;
    parts.youWin = &win.panel;
}

}  // namespace

void build(engine::Scene& scene) {
    GamePlayParts parts;
    gameplay::buildLevel(scene, parts);
    gameplay::buildBackdrops(scene, parts);
    // Only the Spring world has two-player levels: its backdrop stands from the start.
    parts.BGSpringOneFloor->setActive(true);
    gameplay::buildWaveDisplay(scene, parts);
    gameplay::buildTwoHeroes(scene, parts);
    gameplay::buildPoolAndScore(scene, parts, gameplay::twoPlayerPoolItems());
    gameplay::buildMusic(scene, parts);
    // The director switches the music only while sound is on; muted, none plays from the start.
    if (!game::services::soundOn()) parts.themeSoundTrack->setActive(false);
    gameplay::LevelKeeping keeping = gameplay::buildBoxAndTexts(scene, parts);
    gameplay::buildPauseAndGameOver(scene, parts, keeping);
    buildWin(parts, keeping);
    gameplay::buildAds(scene, parts);

    scene.create("LevelManagerMultiOff").addComponent<game::LevelManagerMultiOff>();
    const gameplay::SpawnPoints points = gameplay::buildSpawnPoints(scene);
    auto& director = scene.create("MultiOffWMSpringOneFloor").addComponent<game::MultiOffWMSpringOneFloor>();
    gameplay::wireDirector(director, points, parts);
}

}  // namespace scenes::multioff
