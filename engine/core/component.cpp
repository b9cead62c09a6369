/*
 * Keeps a component's enabled state and named handlers, and passes routines and repeating calls on
 * to the scene with the component as their owner. The enable and disable calls are paired through
 * enableCalled_, which GameObject also reads and writes when an object's active state changes.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so an inactive object's component gets its onEnable later from
    // GameObject::refreshActive. created_ is tested first because owner_ is null until the
    // component is attached.
    if (!created_ || !owner_->activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
        // Set before the call, so an onEnable that disables its own component still gets the
        // matching onDisable.
        enableCalled_ = true;
        onEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

void Component::defineHandler(std::string name, std::function<void()> handler) {
    handlers_.push_back({std::move(name), std::move(handler), nullptr});
}

void Component::defineHandler(std::string name, std::function<void(int)> handler) {
    handlers_.push_back({std::move(name), nullptr, std::move(handler)});
}

bool Component::hasHandler(std::string_view name) const {
    for (auto& h : handlers_)
        if (h.name == name) return true;
    return false;
}

bool Component::invokeHandler(std::string_view name, std::optional<int> argument) {
    for (auto& h : handlers_) {
        if (h.name != name) continue;
        if (h.withInt) {
            h.withInt(argument.value_or(0));
        } else if (h.plain) {
            h.plain();
        }
        // The first match ends the search: a second handler defined under the same name is never
        // reached.
        return true;
    }
    return false;
}

RoutineId Component::startRoutine(Routine routine) { return scene().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { scene().stopRoutine(id); }
void Component::stopAllRoutines() { scene().stopRoutines(*this); }

void Component::repeat(std::string name, float interval, std::function<void()> call) {
    scene().addRepeating(*this, std::move(name), interval, std::move(call));
}
void Component::cancelRepeating(const std::string& name) { scene().cancelRepeating(*this, name); }

}  // namespace engine
