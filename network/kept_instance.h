#pragma once
// The class-wide instance of a network-match component that lives for the whole run: the first
// one to start keeps its object across scene loads; a later copy destroys its own object.

#include "engine/core/engine.h"

namespace game {

// True when `self` is (now) the instance.
template <class T>
bool keepFirstInstance(engine::Handle<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        self.gameObject().destroy();
        return false;
    }
    instance = &self;
    engine::SceneManager::keepAcrossLoads(self.gameObject());
    return true;
}

}  // namespace game
