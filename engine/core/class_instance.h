#pragma once
// A class-wide instance ("the first X in the scene"): on first use the first active, enabled
// component of the class in the active scene, kept while it exists (also while it is switched
// off), and looked up again once it has been destroyed, as after a scene change. Empty when
// the scene has none.
//
//   static SinglePlayer* Instance() { return instance_.get(); }
//   static inline engine::ClassInstance<SinglePlayer> instance_;

#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace engine {

template <class T>
class ClassInstance {
public:
    T* get() {
        if (!cached_)
            if (Scene* scene = SceneManager::active()) cached_ = scene->findFirst<T>();
        return cached_.get();
    }

private:
    Handle<T> cached_;
};

}  // namespace engine
