#include "scenes/gameplay/gameplay_builder.h"

namespace scenes::gameplay {

void build(engine::Scene& scene) {
    GamePlayParts parts;
    buildLevel(scene, parts);
    buildBackdrops(scene, parts);
    buildVulture(scene, parts);
    buildWaveDisplay(scene, parts);
    buildHeroes(scene, parts);
    buildPoolAndScore(scene, parts);
    buildLevelControl(scene, parts);
    buildDirectors(scene, parts);
}

}  // namespace scenes::gameplay
