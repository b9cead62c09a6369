#pragma once
// A small scene for the online components, built by each test class, against a local stand-in
// for the game's web service, with a known player in the settings store. Scene objects are
// named after the fields they fill, as in the menu.

#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "tests/support/frame_runner.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"
#include "tests/support/web_double.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace onlinetest {

using Fields = std::vector<std::pair<std::string, std::string>>;

class OnlineSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        engine::Settings::reset();
        engine::Trace::collect(true);
        engine::WebServices::set(service.baseUrl(), service.baseUrl(), "");
        engine::Settings::setString("pkname", "org.wavegame.game");
        engine::Settings::setString("uid", "device-7");
        engine::SceneManager::registerScene("Online", [this](engine::Scene& scene) {
            canvas = &scene.create("Canvas");
            canvas->addComponent<engine::Canvas>();
            build(scene);
        });
    }
    void TearDown() override {
        engine::WebRequests::shutdown();
        support::resetEngine();
        engine::Settings::reset();
        engine::WebServices::set("", "", "");
    }

    virtual void build(engine::Scene& scene) = 0;

    void open() {
        engine::SceneManager::load("Online");
        frames(1);
    }
    void frames(int n) { runner.frames(n); }
    void seconds(double s) { runner.forSeconds(s); }
    bool until(const std::function<bool()>& done) { return runner.until(done); }
    // Until every request sent has been answered and handed back, and one frame more.
    bool settled() {
        bool done = until([] { return engine::WebRequests::pending() == 0; });
        frames(1);
        return done;
    }

    // --- building ---
    template <class T>
    T& make(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene().create(name, parent ? parent : canvas).addComponent<T>();
    }
    engine::GameObject& panel(const std::string& name, bool shown, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = make<engine::Panel>(name, parent).gameObject();
        object.setActive(shown);
        return object;
    }
    engine::Button& button(const std::string& name, engine::Component& target, const std::string& handler,
                           engine::GameObject* parent = nullptr) {
        auto& b = make<engine::Button>(name, parent);
        b.bind(target, handler);
        return b;
    }
    static engine::Scene& scene() { return *engine::SceneManager::active(); }

    // --- reading and acting ---
    static engine::GameObject& object(const std::string& name) {
        engine::GameObject* found = scene().findIncludingInactive(name);
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    static bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    static std::string text(const std::string& name) { return object(name).getComponent<engine::Text>()->text(); }
    static void type(const std::string& name, const std::string& value) {
        object(name).getComponent<engine::InputField>()->setText(value);
    }
    // As a player would: only an active, interactable button fires.
    static bool click(const std::string& name) { return object(name).getComponent<engine::Button>()->click(); }
    static bool interactable(const std::string& name) {
        return object(name).getComponent<engine::Button>()->interactable();
    }
    static std::vector<std::string> textsShownOn(const std::string& name) {
        std::vector<std::string> texts;
        for (const auto& e : support::tracedEvents("text"))
            if (e.value("object", "") == name) texts.push_back(e.value("text", ""));
        return texts;
    }
    std::vector<testsupport::RecordedRequest> requestsTo(const std::string& path) const {
        return service.requestsTo(path);
    }
    std::vector<std::string> pathsRequested() const {
        std::vector<std::string> paths;
        for (auto& r : service.requests()) paths.push_back(r.path);
        return paths;
    }

    engine::GameObject* canvas = nullptr;
    testsupport::FrameRunner runner;  // runs whichever scene is loaded
    testsupport::WebDouble service;   // the game's service, the geolocation service and the probe
    testsupport::LogCapture log;
};

}  // namespace onlinetest
