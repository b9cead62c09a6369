#pragma once
// The boss templates "BossA", "BossB" and "BossC", each tagged with its name, and their pooled
// effects "BDeathFx" and "RockHitFx".

namespace scenes::prefabs {

void registerBosses();

}  // namespace scenes::prefabs
