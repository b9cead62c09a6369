#pragma once
// Templates (prefabs): named builders with a known tag. A copy is made by running the builder.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Templates {
public:
    // The builder receives the copy's root object, already named and tagged.
    using Builder = std::function<void(GameObject& root)>;

    static void define(std::string name, std::string tag, Builder builder);
    static bool has(std::string_view name);
    static const std::string* tagOf(std::string_view name);
    static const Builder* builderOf(std::string_view name);
    static std::vector<std::string> names();  // every defined template, in name order
    static void clear();
};

// A template reference held in a component's field.
struct Prefab {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
