#pragma once
// A clip: its length, whether it loops, and what happens at chosen times while it plays:
// events that call named handlers on the animator's object, and keyed actions applied to
// the animator's object or one of its children (switch a hit area on, move a collider...).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// What a keyed action does to its target object.
using KeyAction = std::function<void(GameObject& target)>;

// One moment of a clip: either an event (handler set) or a keyed action (action set).
struct ClipKey {
    float time = 0;
    std::string handler;           // event: the handler called through GameObject::sendMessage
    std::optional<int> argument;   // event: the integer passed, if any
    std::string childPath;         // action: "" is the animator's object, "A/B" child B of child A
    KeyAction action;              // action: empty for events

    bool isEvent() const { return !action; }
};

class AnimationClip {
public:
    explicit AnimationClip(float length = 0, bool loop = false);

    float length() const { return length_; }
    bool loop() const { return loop_; }

    // Times are clamped into [0, length].
    AnimationClip& addEvent(float time, std::string handler, std::optional<int> argument = std::nullopt);
    AnimationClip& addAction(float time, std::string childPath, KeyAction action);

    // In time order; at the same time actions come first (a handler sees the pose of its
    // moment), then in the order they were added.
    const std::vector<ClipKey>& keys() const { return keys_; }

private:
    void insert(ClipKey key);

    float length_;
    bool loop_;
    std::vector<ClipKey> keys_;
};

// Ready-made action: switches the target object on or off (GameObject::setActive).
KeyAction activeKey(bool active);

// Finds the object a key's child path names below `root`: each segment is a direct child's
// name. Returns nullptr when a segment is missing.
GameObject* resolveChildPath(GameObject& root, std::string_view path);

}  // namespace engine
