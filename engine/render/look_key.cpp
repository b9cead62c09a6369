/*
 * Builds closures that each keep their own copy of the argument and look up the sprite renderer
 * only when run, so one key can be played many times and on different objects.
 */
#include "engine/render/look_key.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

std::function<void(GameObject&)> lookKey(std::string look) {
    return [look = std::move(look)](GameObject& object) {
        if (auto* sprite = object.getComponent<SpriteRenderer>()) sprite->setLook(look);
    };
}

std::function<void(GameObject&)> tintKey(Color tint) {
    return [tint](GameObject& object) {
        if (auto* sprite = object.getComponent<SpriteRenderer>()) sprite->setColor(tint);
    };
}

std::function<void(GameObject&)> visibleKey(bool visible) {
    return [visible](GameObject& object) {
        if (auto* sprite = object.getComponent<SpriteRenderer>()) sprite->setVisible(visible);
    };
}

}  // namespace engine
