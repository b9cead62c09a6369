#include "scenes/gameplay/gameplay_scene.h"

namespace scenes::gameplay {

void buildHeroes(engine::Scene& /*scene*/, GamePlayParts& /*parts*/) {}

}  // namespace scenes::gameplay
