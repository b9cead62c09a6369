/*
 * Carries an object's active state, parent links and components through their life. A change of
 * the object's own flag or of its parent ends in refreshActive, which works out the effective
 * state, updates the scene's tag counts and passes the change down to components and children.
 * Until awake_ is set, such changes are only stored and no component is called.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"
#include "engine/core/trace.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    // Only objects active in the hierarchy are counted under their tag, so an inactive one changes
    // its tag without touching the counts.
    if (activeInHierarchy_) {
        scene_->tagCountChanged(tag_, -1);
        scene_->tagCountChanged(tag, +1);
    }
    tag_ = std::move(tag);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!awake_) return;
    if (Trace::enabled()) {
        auto p = transform_.position();
        Trace::event(active ? "activate" : "deactivate",
                     {{"name", name_}, {"tag", tag_}, {"x", p.x}, {"y", p.y}});
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged state ends the walk here: a child switched off by itself stays off when its
    // parent comes on, and its subtree is not visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    scene_->tagCountChanged(tag_, now ? +1 : -1);
    if (now) {
        // Walked by index because onEnable may add a component, and growing the vector would
        // invalidate iterators.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.created_ && c.enabled_ && !c.enableCalled_) {
                c.enableCalled_ = true;
                c.onEnable();
                if (!activeInHierarchy_) return;  // the enable step switched the object off again
            }
        }
        // Reads the member afresh for each child, since a child's callbacks may have switched this
        // object off meanwhile.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            // Routines stop for disabled components too, whether or not onDisable is due.
            scene_->stopRoutines(c);
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.onDisable();
            }
        }
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(false);
    }
}

void GameObject::setParent(GameObject* parent) {
    if (parent_ == parent) return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The world place changed with the parent: let whoever follows the stamp notice.
    transform_.setLocalPosition(transform_.localPosition());
    // An object without a parent is treated as if under an active one, so detaching it can switch
    // it on.
    if (awake_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto* child : children_) {
        if (child->name_ == name) return child;
        if (auto* found = child->findChild(name)) return found;
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    scene_->componentAttached(c);
    if (!awake_) return;  // the scene awakens it when its builder is done
    c.created_ = true;
    c.onCreate();
    // onCreate may already have toggled the component and run onEnable; enableCalled_ prevents a
    // second call.
    if (activeInHierarchy_ && c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.onEnable();
    }
}

bool GameObject::sendMessage(std::string_view handler, std::optional<int> argument) {
    bool any = false;
    // The |= does not short-circuit, so later components still get the message after one has
    // handled it.
    for (size_t i = 0; i < components_.size(); ++i) any |= components_[i]->invokeHandler(handler, argument);
    return any;
}

bool GameObject::hasHandler(std::string_view handler) const {
    for (const auto& component : components_)
        if (component->hasHandler(handler)) return true;
    return false;
}

void GameObject::destroy() {
    if (destroyPending_) return;
    scene_->requestDestroy(*this);
}

}  // namespace engine
