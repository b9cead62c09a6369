/*
 * Builds the scene and the helpers that the runner's tests share. Walker turns input into movement
 * and, on each update, adds a sample to a list that tests read back, then calls an optional hook.
 * That list and the hook live for the whole process, so registerArena empties both before a test
 * uses them. ArenaTest resets the engine before registering the scenes, and resets it again and
 * deletes the scratch folder afterwards.
 */
#include "tests/engine/runner_arena.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "tests/support/headless.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace runner_test {
namespace {

using namespace engine;

class Walker : public Component {
public:
    void onUpdate() override {
        // Units per second: with "Right" held and the axis at 0.5 it is 1 + 1 + 0.5 = 2.5, and the
        // axis at -1 alone brings the walker to a stop.
        float speed = 1.0f + (Input::key("Right") ? 1.0f : 0.0f) + Input::axis("Horizontal");
        transform().translateSelf({speed * Time::deltaTime(), 0.0f});
        if (Input::keyDown("Space")) Log::info("jump");
        inputSamples().push_back(
            {static_cast<long>(Time::frameCount()), Input::keyDown("Space"), Input::key("Right"),
             Input::axis("Horizontal")});
        ++steps_;
        // An empty std::function throws when called, hence the test. The call comes last so that
        // this frame's sample and step count are already in place.
        if (walkerFrameCall()) walkerFrameCall()(static_cast<long>(Time::frameCount()));
    }
    void describe(nlohmann::json& probe) const override { probe["steps"] = steps_; }

private:
    int steps_ = 0;
};

class Spark : public Component {
public:
    void onStart() override {
        repeat("fade", 0.5f, [this] { gameObject().destroy(); });
    }
};

class Spawner : public Component {
public:
    void onStart() override { startRoutine(spawnLoop()); }

private:
    // The wait suspends the endless loop and gives control back to the engine; without it the loop
    // would never return. With a spark every 0.25 s living 0.5 s, about two exist at a time.
    Routine spawnLoop() {
        for (;;) {
            co_await waitSeconds(0.25f);
            scene().instantiate("Spark", {Random::range(-5.0f, 5.0f), 0.0f, 0.0f});
        }
    }
};

}  // namespace

std::vector<InputSample>& inputSamples() {
    static std::vector<InputSample> samples;
    return samples;
}

std::function<void(long)>& walkerFrameCall() {
    static std::function<void(long)> call;
    return call;
}

namespace {
// The name depends on the running test, so the folder must be removed while that test is still
// current, as TearDown does.
std::filesystem::path scratchFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           ("runner_tests_" + std::to_string(getpid()) + "_" + (test ? test->name() : "none"));
}
}  // namespace

std::filesystem::path scratchFile(const std::string& name) {
    std::filesystem::create_directories(scratchFolder());
    return scratchFolder() / name;
}

void removeScratchFiles() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, and a folder that was never made
    // is no error.
    std::filesystem::remove_all(scratchFolder(), ignored);
}

// A file that can't be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

engine::EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values) {
    // The map is captured by value, so the lookup stays valid after this function returns. A
    // variable set to "" is found and differs from an absent one.
    return [values](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

void registerArena() {
    inputSamples().clear();
    // A hook left by an earlier test may refer to that test's local variables, which no longer
    // exist.
    walkerFrameCall() = nullptr;
    Templates::define("Spark", "Spark", [](GameObject& root) { root.addComponent<Spark>(); });
    SceneManager::registerScene("Arena", [](Scene& scene) {
        GameObject& walker = scene.create("Walker");
        walker.setTag("Player");
        walker.addComponent<Walker>();
        scene.create("Spawner").addComponent<Spawner>();
        for (const char* name : {"Enemy A", "Enemy B", "Sleeper"}) scene.create(name).setTag("Enemy");
        scene.findIncludingInactive("Sleeper")->setActive(false);
        scene.create("Hidden").setActive(false);
    });
    SceneManager::registerScene("Empty", [](Scene&) {});
    SceneManager::setFirstScene("Arena");
}

void ArenaTest::SetUp() {
    support::resetEngine();
    registerArena();
    Log::setEcho(false);
}

void ArenaTest::TearDown() {
    support::resetEngine();
    removeScratchFiles();
    Log::setEcho(true);
}

RunConfig ArenaTest::arena() {
    RunConfig config;
    config.headless = true;
    config.scene = "Arena";
    config.userDir = scratchFolder().string();  // never the player's own settings
    return config;
}

}  // namespace runner_test
