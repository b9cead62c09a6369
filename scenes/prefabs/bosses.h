#pragma once
// The boss templates "BossA", "BossB" and "BossC", each tagged with its name, and their pooled
// effects "BDeathFx" and "RockHitFx".

namespace scenes::prefabs {

// The layer of the bosses' blows ("bosskicks"): it meets "Player" and "Enemy", which does not
// meet itself.
inline constexpr int kBossKicksLayer = 13;

void registerBosses();

}  // namespace scenes::prefabs
