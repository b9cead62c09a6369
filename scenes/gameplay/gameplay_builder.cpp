#include "scenes/gameplay/gameplay_builder.h"

#include "engine/platform/settings.h"
#include "services/level_catalogue.h"

namespace scenes::gameplay {

const game::levels::Level* networkMatchLevel() {
    const game::levels::Level* level = game::levels::find(engine::Settings::getString("SelectedLevel", ""));
    return level && level->mode == game::levels::Mode::MultiOnline ? level : nullptr;
}

void build(engine::Scene& scene) {
    GamePlayParts parts;
    buildLevel(scene, parts);
    buildBackdrops(scene, parts);
    buildVulture(scene, parts);
    // A match between two phones has the level and its sky, and none of the single-player parts.
    if (const game::levels::Level* level = networkMatchLevel()) return buildNetworkMatch(scene, parts, *level);
    buildWaveDisplay(scene, parts);
    buildHeroes(scene, parts);
    buildPoolAndScore(scene, parts);
    buildLevelControl(scene, parts);
    buildDirectors(scene, parts);
}

}  // namespace scenes::gameplay
