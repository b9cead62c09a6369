#include "scenes/loading/loading_builder.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frontend/loading_scene.h"
#include "frontend/sequence_text_anim.h"

#include <memory>
#include <string>

namespace scenes::loading {
namespace {

using engine::GameObject;
using engine::Vec2;

// Shown to Persian players, who never get the English waiting text.
constexpr const char* kPersianWait = "لطفا صبر کنید";

engine::Text& text(engine::Scene& scene, GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                   int fontSize, std::string initial = "") {
    auto& t = scene.create(name, &parent).addComponent<engine::Text>();
    t.setAnchor({0.5f, 0.5f});
    t.setAnchoredPosition(position);
    t.setSize(size);
    t.setFontSize(fontSize);
    t.setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    t.setText(std::move(initial));
    return t;
}

// A letter rises into place over half a second when "slideUptxt" fires.
std::shared_ptr<engine::AnimatorController> slideUp() {
    constexpr int kSteps = 10;
    constexpr float kRise = 40.0f, kSeconds = 0.5f;
    engine::AnimationClip clip(kSeconds);
    for (int i = 0; i <= kSteps; ++i) {
        float share = static_cast<float>(i) / kSteps;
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
    GameObject& canvas = scene.create("Canvas");
    canvas.addComponent<engine::Canvas>();

    auto& controller = scene.create("loadingScene").addComponent<game::loadingScene>();
    controller.txtthin = &text(scene, canvas, "txtthin", {0, -120}, {1100, 160}, 30);
    controller.txtmuzzihell = &text(scene, canvas, "txtmuzzihell", {0, -120}, {1100, 160}, 30);
    controller.txtselfbox = &text(scene, canvas, "txtselfbox", {0, -120}, {1100, 160}, 30);
    controller.pleasewaittxt = &text(scene, canvas, "pleasewaittxt", {0, 40}, {600, 60}, 34, kPersianWait);

    // "LOADING", one letter after another.
    GameObject& group = scene.create("loadingLetters", &canvas);
    auto controllerOfLetters = slideUp();
    const std::string word = "LOADING";
    for (size_t i = 0; i < word.size(); ++i) {
        engine::Text& letter = text(scene, group, std::string("letter") + word[i] + std::to_string(i),
                                    {(static_cast<float>(i) - 3.0f) * 50.0f, 0}, {56, 72}, 52, std::string(1, word[i]));
        letter.setAnchor({0.5f, 0.72f});
        letter.gameObject().addComponent<engine::Animator>().setController(controllerOfLetters);
    }
    group.addComponent<game::sequencetxtanim>();
}

}  // namespace scenes::loading
