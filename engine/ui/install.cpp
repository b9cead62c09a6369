#include "engine/ui/install.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/fonts.h"
#include "engine/render/screenshot.h"
#include "engine/runner/extensions.h"
#include "engine/ui/ui_commands.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/window_loop.h"

namespace engine {
namespace {

std::vector<Screenshot>& screenshots() {
    static std::vector<Screenshot> due;
    return due;
}

std::string startRun(const RunConfig& config) {
    for (const Screenshot& shot : config.screenshots) {
        if (shot.file.empty()) return "a screenshot needs a file name (--screenshot FRAME:FILE)";
        if (shot.frame < 0) return "a screenshot's frame cannot be negative";
    }
    screenshots() = config.screenshots;
    if (config.headless) {
        Audio::useSilent();
    } else if (std::string why = Audio::useDevice(); !why.empty()) {
        Log::warning("sound is off: " + why);
    }
    return "";
}

std::string afterFrame(long frame) {
    for (const Screenshot& shot : screenshots()) {
        if (shot.frame != frame) continue;
        Scene* scene = SceneManager::active();
        if (!scene) return "no scene to take the screenshot \"" + shot.file + "\" of";
        scene->system<UiSystem>();  // so carried-over canvases are drawn too
        if (std::string error = saveScreenshot(*scene, shot.file); !error.empty()) return error;
    }
    return "";
}

}  // namespace

void installPresentation() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    RunnerExtensions::addStartHook(startRun);
    RunnerExtensions::addStopHook([] {
        Audio::shutdown();
        Fonts::shutdown();
        screenshots().clear();
    });
    RunnerExtensions::setWindowLoop(runWindowLoop);
    RunnerExtensions::addAfterFrameHook(afterFrame);
    RunnerExtensions::addScriptCommand("click", clickCommand);
    RunnerExtensions::addScriptCommand("press", pressCommand);
    RunnerExtensions::addScriptCommand("type", typeCommand);
}

}  // namespace engine
