#include "scenes/gameplay/gameplay_scene.h"

namespace scenes::gameplay {

void buildLevelControl(engine::Scene& /*scene*/, GamePlayParts& /*parts*/) {}

}  // namespace scenes::gameplay
