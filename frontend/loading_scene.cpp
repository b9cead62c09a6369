/*
 * Starts two routines side by side: one loads the level in the background and the other cycles the
 * text shown meanwhile. They share no state, and neither tells the other to stop; the tips loop
 * has no exit of its own and ends with the scene.
 */
#include "frontend/loading_scene.h"

#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "services/scene_names.h"

#include <string>

namespace game {
namespace {

// The tips keep their leading space and the first one its doubled space.
const char* const kThinTip = " همانطور که در داستان بازي ديدين دشمن لاغر بخاطر مشت جانانه پسردايي به شدت کينه نابودي صندوقچه را به  خود گرفته است";
const char* const kMuzziHellTip = " تیرهای موذی جهنمی , سبز لجنی رو با دکمه حمله دفع کن";
const char* const kSelfBoxTip = " صندوق اجدادی برومکل با قابلیت جادوییش خودشو میتونه ترمیم بکنه";

using engine::setText;
using engine::show;

}  // namespace

void loadingScene::onStart() {
    startRoutine(loadLevelScene());
    startRoutine(showTips());
}

engine::Routine loadingScene::loadLevelScene() {
    // The load is only polled, once per frame, so the tips keep running while it works.
    engine::SceneLoad load = engine::SceneManager::loadInBackground(scene_names::kGamePlay);
    // The engine replaces this scene (and ends this routine) once the level is built.
    while (!load.isDone()) co_await engine::nextFrame();
}

engine::Routine loadingScene::showTips() {
    // One pass takes 4 + 3 + 3 = 10 seconds in either branch, and "ip" is read again at the start
    // of each pass. Both branches must keep a co_await, or the loop would never give the frame
    // back.
    for (;;) {
        if (engine::Settings::getString("ip", "") == "ir") {
            show(txtthin, true);
            show(txtmuzzihell, false);
            show(txtselfbox, false);
            setText(txtthin, kThinTip);
            // Each tip stays up until the next step hides it, so the wait belongs to the tip set
            // just above.
            co_await engine::waitSeconds(4.0f);
            show(txtmuzzihell, true);
            show(txtthin, false);
            show(txtselfbox, false);
            setText(txtmuzzihell, kMuzziHellTip);
            co_await engine::waitSeconds(3.0f);
            show(txtselfbox, true);
            show(txtthin, false);
            show(txtmuzzihell, false);
            setText(txtselfbox, kSelfBoxTip);
            co_await engine::waitSeconds(3.0f);
        } else {
            setText(pleasewaittxt, "Please wait");
            show(txtthin, false);
            show(txtmuzzihell, false);
            show(txtselfbox, false);
            setText(txtthin, "");
            co_await engine::waitSeconds(4.0f);
            setText(txtmuzzihell, "");
            co_await engine::waitSeconds(3.0f);
            setText(txtselfbox, " ");
            co_await engine::waitSeconds(3.0f);
        }
    }
}

}  // namespace game
