/*
 * Builds a clip's list of timed keys and finds the objects those keys act on. Events and actions
 * both go through insert(), which keeps the list sorted as it grows, so a player can walk it in
 * order and stop at the first key that is too late.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(float length, bool loop) : length_(std::max(length, 0.0f)), loop_(loop) {}

AnimationClip& AnimationClip::addEvent(float time, std::string handler, std::optional<int> argument) {
    ClipKey key;
    key.time = time;
    key.handler = std::move(handler);
    key.argument = argument;
    insert(std::move(key));
    return *this;
}

AnimationClip& AnimationClip::addAction(float time, std::string childPath, KeyAction action) {
    // A key without an action counts as an event, so an empty action would turn into an event with
    // no handler name.
    if (!action) return *this;
    ClipKey key;
    key.time = time;
    key.childPath = std::move(childPath);
    key.action = std::move(action);
    insert(std::move(key));
    return *this;
}

void AnimationClip::insert(ClipKey key) {
    key.time = std::clamp(key.time, 0.0f, length_);
    auto before = [](const ClipKey& a, const ClipKey& b) {
        if (a.time != b.time) return a.time < b.time;
        return !a.isEvent() && b.isEvent();
    };
    // upper_bound places a new key after its equals, which keeps the order of adding. An action
    // added at 0.25 still goes ahead of an event already there.
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, before), std::move(key));
}

KeyAction activeKey(bool active) {
    return [active](GameObject& target) { target.setActive(active); };
}

GameObject* resolveChildPath(GameObject& root, std::string_view path) {
    GameObject* current = &root;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        // Empty segments are skipped, so "A//B" finds the same child as "A/B", and an empty path
        // gives root itself.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        GameObject* next = nullptr;
        for (GameObject* child : current->children())
            if (child->name() == segment) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

}  // namespace engine
