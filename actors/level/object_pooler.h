#pragma once
// The level's object pool: ready-made, inactive copies of enemies, bottles, projectiles and
// effects, handed out by tag. Callers place and activate what they get and give it back by
// deactivating it.

#include "engine/core/engine.h"
#include "services/update_order.h"

#include <string>
#include <vector>

namespace game {

struct ObjectPoolItem {
    int amountToPool = 0;
    engine::Prefab objectToPool;  // its tag is the key its copies are fetched under
    bool shouldExpand = false;
};

class ObjectPooler : public engine::Component {
public:
    std::vector<ObjectPoolItem> itemsToPool;
    std::vector<engine::Handle<engine::GameObject>> pooledObjects;

    // The scene's pool: set when a pool is created; a later pool replaces it.
    static ObjectPooler* SharedInstance() { return sharedInstance.get(); }

    // A free (inactive) copy with exactly this tag, growing the pool by one when an item with
    // the tag may expand; nullptr otherwise. Copies destroyed by their users are dropped.
    engine::GameObject* GetPooledObject(const std::string& tag);

    void onCreate() override;
    void onStart() override;  // fills the pool once, before the first frame
    int defaultUpdateOrder() const override { return update_order::kObjectPool; }

private:
    engine::GameObject* makeCopy(const ObjectPoolItem& item);
    static inline engine::Handle<ObjectPooler> sharedInstance;
};

}  // namespace game
