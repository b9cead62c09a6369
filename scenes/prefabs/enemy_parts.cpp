#include "scenes/prefabs/enemy_parts.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace scenes::prefabs {

engine::KeyAction lookKey(const char* look) {
    return [look](engine::GameObject& target) {
        if (auto* sprite = target.getComponent<engine::SpriteRenderer>()) sprite->setLook(look);
    };
}

std::shared_ptr<const engine::AnimatorController> puffController(float seconds) {
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip puff(seconds, false);
    puff.addAction(seconds, "", engine::activeKey(false));
    c->addState("Puff", puff);
    return c;
}

}  // namespace scenes::prefabs
