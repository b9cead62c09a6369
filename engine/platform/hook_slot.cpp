#include "engine/platform/hook_slot.h"

#include "engine/core/scene_manager.h"

namespace engine {
namespace {
// Lives inside the registered hook; when the manager drops the hook the guard dies with it.
struct Guard {
    std::shared_ptr<bool> alive;
    ~Guard() {
        if (alive) *alive = false;
    }
};
}  // namespace

std::shared_ptr<void> HookSlot::makeGuard() {
    alive_ = std::make_shared<bool>(true);
    auto guard = std::make_shared<Guard>();
    guard->alive = alive_;
    return guard;
}

void HookSlot::ensureFrameHook(std::function<void()> hook) {
    if (registered()) return;
    SceneManager::addFrameHook([guard = makeGuard(), hook = std::move(hook)] { hook(); });
}

void HookSlot::ensureLoadHook(std::function<void(Scene&)> hook) {
    if (registered()) return;
    SceneManager::addLoadHook([guard = makeGuard(), hook = std::move(hook)](Scene& s) { hook(s); });
}

}  // namespace engine
