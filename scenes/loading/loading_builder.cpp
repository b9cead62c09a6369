/*
 * Builds the loading screen in one pass: a camera, a canvas with the waiting text and three empty
 * labels, and the word LOADING as seven separate letters. The scene's controller gets a pointer to
 * each of the four labels. The letters share one animator controller, made by slideUp(), and wait
 * in its "rest" state until the trigger starts the slide. The component on their parent group is
 * added last, when all the letters exist.
 */
#include "scenes/loading/loading_builder.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "frontend/loading_scene.h"
#include "frontend/sequence_text_anim.h"
#include "scenes/kit/scene_kit.h"

#include <memory>
#include <string>

namespace scenes::loading {
namespace {

using engine::GameObject;

// Shown to Persian players, who never get the English waiting text.
constexpr const char* kPersianWait = "لطفا صبر کنید";

// A letter rises into place over half a second when "slideUptxt" fires.
std::shared_ptr<engine::AnimatorController> slideUp() {
    constexpr int kSteps = 10;
    constexpr float kRise = 40.0f, kSeconds = 0.5f;
    engine::AnimationClip clip(kSeconds);
    for (int i = 0; i <= kSteps; ++i) {
        // The cast keeps the fraction; integer division would give 0 for each step before the
        // last. Step 5 gives 0.5, so at 0.25 seconds y is 40 * (0.5 - 1) = -20, and step 10 ends
        // at 0.
        float share = static_cast<float>(i) / kSteps;
        // Captured by value, because the action runs after this loop's variable is gone.
        clip.addAction(kSeconds * share, "", [share](GameObject& letter) {
            if (auto* t = letter.getComponent<engine::Text>()) t->setAnchoredPosition({t->anchoredPosition().x, kRise * (share - 1)});
        });
    }
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addState("rest", engine::AnimationClip(1.0f, true));
    controller->addState("slide", clip);
    controller->addAnyStateTransition("slide").ifTrigger("slideUptxt");
    return controller;
}

}  // namespace

void build(engine::Scene& scene) {
    GameObject& cameraObject = scene.create("Main Camera");
    cameraObject.addComponent<engine::Camera>().setBackground({0.08f, 0.09f, 0.12f, 1});
    GameObject& canvas = kit::canvas(scene);

    auto& controller = scene.create("loadingScene").addComponent<game::loadingScene>();
    controller.txtthin = &kit::label(canvas, "txtthin", "", {0, -120}, {1100, 160}, 30);
    controller.txtmuzzihell = &kit::label(canvas, "txtmuzzihell", "", {0, -120}, {1100, 160}, 30);
    controller.txtselfbox = &kit::label(canvas, "txtselfbox", "", {0, -120}, {1100, 160}, 30);
    controller.pleasewaittxt = &kit::label(canvas, "pleasewaittxt", kPersianWait, {0, 40}, {600, 60}, 34);

    // "LOADING", one letter after another.
    GameObject& group = scene.create("loadingLetters", &canvas);
    auto controllerOfLetters = slideUp();
    const std::string word = "LOADING";
    for (size_t i = 0; i < word.size(); ++i) {
        // Index 3 is the middle of seven, so D sits at x = 0, L at -150 and G at 150.
        engine::Text& letter = kit::label(group, std::string("letter") + word[i] + std::to_string(i),
                                          std::string(1, word[i]), {(static_cast<float>(i) - 3.0f) * 50.0f, 0}, {56, 72}, 52);
        letter.setAnchor({0.5f, 0.72f});
        letter.gameObject().addComponent<engine::Animator>().setController(controllerOfLetters);
    }
    group.addComponent<game::sequencetxtanim>();
}

}  // namespace scenes::loading
