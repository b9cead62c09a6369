#pragma once
// Registers the game's templates (prefabs) by family.

namespace scenes::prefabs {

void registerAll();

}  // namespace scenes::prefabs
