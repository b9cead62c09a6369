#pragma once
// A scene with a root canvas for the UI tests, and a component with named handlers to bind.

#include "render_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

#include <map>

namespace uitest {

struct Handlers : engine::Component {
    std::map<std::string, int> calls;
    void define(const std::string& name) {
        defineHandler(name, [this, name] { ++calls[name]; });
    }
};

class UiTest : public rendertest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        canvas = &scene.create("Canvas");
        canvas->addComponent<engine::Canvas>();
        handlers = &scene.create("Menu").addComponent<Handlers>();
    }
    engine::UiSystem& ui() { return scene.system<engine::UiSystem>(); }

    // An element of type T centred at a screen point, with the given size.
    template <class T>
    T& element(const std::string& name, engine::Vec2 centre, engine::Vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = scene.create(name, parent ? parent : canvas);
        auto& e = object.template addComponent<T>();
        e.setAnchor({0, 1});  // top left, so the position reads as screen pixels
        e.setAnchoredPosition({centre.x, -centre.y});
        e.setSize(size);
        return e;
    }

    engine::GameObject* canvas = nullptr;
    Handlers* handlers = nullptr;
};

}  // namespace uitest
