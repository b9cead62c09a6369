/*
 * Creation publishes the pool and the start step fills it with inactive copies; after that, being
 * inactive is the sole sign that a copy is free. A request first drops destroyed copies, then
 * searches, and grows the pool only when nothing matched.
 */
#include "actors/level/object_pooler.h"

#include <algorithm>

namespace game {

void ObjectPooler::onCreate() { sharedInstance = this; }

void ObjectPooler::onStart() {
    pooledObjects.clear();
    for (const ObjectPoolItem& item : itemsToPool)
        for (int i = 0; i < item.amountToPool; ++i) makeCopy(item);
}

engine::GameObject* ObjectPooler::makeCopy(const ObjectPoolItem& item) {
    engine::GameObject* copy = scene().instantiate(item.objectToPool.name);
    if (!copy) return nullptr;
    copy->setActive(false);
    pooledObjects.emplace_back(copy);
    return copy;
}

engine::GameObject* ObjectPooler::GetPooledObject(const std::string& tag) {
    // An effect or a boss may have destroyed its own pooled object: forget those.
    std::erase_if(pooledObjects, [](const engine::Handle<engine::GameObject>& h) {
        return !h || h->destroyPending();
    });
    for (auto& handle : pooledObjects) {
        engine::GameObject* object = handle.get();
        // The copy is not marked as taken: until the caller activates it, the next request for
        // this tag can return it again.
        if (!object->activeSelf() && object->tag() == tag) return object;
    }
    for (const ObjectPoolItem& item : itemsToPool) {
        const std::string* templateTag = engine::Templates::tagOf(item.objectToPool.name);
        // An item that may not expand is passed over, so a later one with the same tag can still
        // grow the pool.
        if (!templateTag || *templateTag != tag || !item.shouldExpand) continue;
        return makeCopy(item);
    }
    return nullptr;
}

}  // namespace game
