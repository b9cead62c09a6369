#include "scenes/logo/logo_builder.h"

#include "engine/platform/video_player.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "frontend/frame_rate.h"
#include "frontend/log_console.h"
#include "frontend/logo_scene.h"

namespace scenes::logo {
namespace {

constexpr float kLogoClipSeconds = 4.0f;

// The console's screen button: small, in the bottom left corner, which no control of the
// menu or the level uses (the level's joystick keeps clear of it).
constexpr float kConsoleKeyWidth = 0.12f;   // of the screen's height: 86 pixels
constexpr float kConsoleKeyHeight = 0.03f;  // of the screen's width: 38 pixels

void addConsole(engine::Scene& scene) {
    auto& console = scene.create("LogConsole").addComponent<game::LogConsole>();
    console.dontDestroy = true;
    console.logAll = true;
    console.showConsole = false;
    console.toggleKey = "F12";  // A walks the hero and is typed into forms
    console.consoleKeyHeight = kConsoleKeyWidth;
    console.consoleKeyWith = kConsoleKeyHeight;
    console.consoleKeyposX = 0;
    console.consoleKeyposY = 1 - kConsoleKeyHeight * engine::View::kWidth / engine::View::kHeight;
}

}  // namespace

void build(engine::Scene& scene) {
    scene.create("Main Camera").addComponent<engine::Camera>().setBackground({0, 0, 0, 1});
    engine::GameObject& logo = scene.create("logoscene");
    logo.addComponent<engine::VideoPlayer>().setClip("logo", kLogoClipSeconds);
    logo.addComponent<game::logoscene>();
    scene.create("applicationset").addComponent<game::applicationset>();
    addConsole(scene);
}

}  // namespace scenes::logo
