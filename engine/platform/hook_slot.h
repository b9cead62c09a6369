#pragma once
// Keeps one of a service's scene-manager hooks registered. SceneManager::resetAll() forgets
// every hook, so a service calls ensure() on each use and the hook comes back when lost.

#include <functional>
#include <memory>

namespace engine {

class Scene;

class HookSlot {
public:
    // Registers `hook` as a frame hook unless this slot's hook is still registered.
    void ensureFrameHook(std::function<void()> hook);
    // The same for a scene-load hook.
    void ensureLoadHook(std::function<void(Scene&)> hook);

private:
    bool registered() const { return alive_ && *alive_; }
    std::shared_ptr<void> makeGuard();

    std::shared_ptr<bool> alive_;
};

}  // namespace engine
