#pragma once
// The scene registry and the active scene: load by name (at the end of the frame, or in the
// background with a done check), reload, quit, and hooks that run at the start of every frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// The state of a background load.
class SceneLoad {
public:
    bool isDone() const { return *done_; }
    float progress() const { return *done_ ? 1.0f : 0.9f * (*progress_); }

    // Used by the scene manager.
    void markDone() const { *done_ = true; }
    void setProgress(float p) const { *progress_ = p; }

private:
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
    std::shared_ptr<float> progress_ = std::make_shared<float>(0.0f);
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void registerScene(std::string name, Builder builder);
    static bool has(const std::string& name);
    static std::vector<std::string> sceneNames();
    static void setFirstScene(std::string name);
    static const std::string& firstScene();

    // Loading takes effect at the end of the current frame (at once when no frame runs).
    // Returns false for a scene name that is not registered.
    static bool load(const std::string& name);
    // Builds the scene over the next frames; the switch happens when it is done.
    static SceneLoad loadInBackground(const std::string& name);
    static void reload();
    static Scene* active();
    static std::string activeName();

    static void quit();
    static bool quitRequested();

    // An object kept across scene loads (moved into each new scene).
    static void keepAcrossLoads(GameObject& object);

    // Hooks: called at the start of every frame (input, network queues, web answers)...
    static int addFrameHook(std::function<void()> hook);
    // ...and after a scene has been built (settings are saved on every scene load).
    static int addLoadHook(std::function<void(Scene&)> hook);
    static void removeHook(int id);

    // Runs one frame of the active scene, then any scene switch that was asked for.
    static void runFrame(float unscaledDeltaTime);
    // While paused the scene's frames stand still: the frame hooks run and the scene is drawn,
    // but nothing of it steps and game time does not pass (the time scale is left alone). A
    // full-screen video pauses them as it would on a phone.
    static void pauseFrames(bool paused);
    static bool framesPaused();
    // The application quits: every active component's onApplicationQuit, then the active scene
    // ends; registered scenes' state is forgotten (not the registry).
    static void shutdown();
    // Forgets everything, the registry included (tests).
    static void resetAll();
};

}  // namespace engine
