#pragma once
// A scene object: name, tag, layer, active flag, parent and children, components.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Tracked {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents this object, keeping its local values.
    void setParent(GameObject* parent);
    GameObject* findChild(std::string_view name) const;  // depth-first, by name

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its children depth-first; inactive children included.
    template <class T>
    T* getComponentInChildren(bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : children_) child->getComponentsInChildren<T>(out);
    }
    // This object first, then its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named handler on every component of this object that has it.
    // Returns whether any component had one.
    bool sendMessage(std::string_view handler, std::optional<int> argument = std::nullopt);
    // Whether a component of this object has the named handler.
    bool hasHandler(std::string_view handler) const;

    // Marks this object and its children for destruction at the end of the frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the scene awakens the object
    bool awake_ = false;              // lifecycle calls have begun for this object
    bool destroyPending_ = false;
    bool keepAcrossLoads_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Switches a scene field's object on or off; a field the scene left empty is passed over.
inline void show(const Handle<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
// The same for the object of a component (a text, an image).
template <class C>
void show(const Handle<C>& component, bool shown) {
    if (component) component->gameObject().setActive(shown);
}

}  // namespace engine
