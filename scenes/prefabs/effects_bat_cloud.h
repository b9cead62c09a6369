#pragma once
// The pooled bat cloud of the Grave level ("BatCloudFx").

namespace scenes::prefabs {

void registerBatCloudFx();

}  // namespace scenes::prefabs
