// The slap a combo earns: taken from the pool and shown at the hero, it strikes hard all
// round for a moment (the enemies read it as a strong strike), then switches itself off, which
// gives it back to the pool.
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/looks.h"
#include "scenes/prefabs/hero.h"
#include "scenes/prefabs/hero_looks.h"
#include "services/physics_layers.h"

#include <cmath>
#include <memory>

namespace scenes::prefabs {
namespace {

using engine::Shape;

constexpr const char* kSlapHit = "SlapHit";
// In seconds from the start: the blow stops at 0.2 while the picture stays until 0.5.
constexpr float kStrikeTime = 0.2f;
constexpr float kShowTime = 0.5f;

void defineSlapLook() {
    const engine::Color flash{1.0f, 0.85f, 0.25f, 0.85f}, palm{0.96f, 0.8f, 0.62f, 1};
    // The outline starts at the centre, and i runs to 16 so that the last rim point lands on the
    // first and closes the star. Steps are 22.5 degrees, alternating between radius 1.3 and 0.6,
    // which makes eight tips.
    std::vector<engine::Vec2> star{{0, 0}};
    for (int i = 0; i <= 16; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 8.0f;
        const float radius = i % 2 == 0 ? 1.3f : 0.6f;
        star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    std::vector<Shape> look{Shape::polygon(star, flash), Shape::rect({0, -0.05f}, {0.5f, 0.45f}, palm)};
    // Fingers 0.1 wide set 0.125 apart leave gaps of 0.025, with centres from x = -0.19 to 0.185.
    for (int finger = 0; finger < 4; ++finger)
        look.push_back(Shape::rect({-0.19f + 0.125f * static_cast<float>(finger), 0.33f}, {0.1f, 0.36f}, palm));
    look.push_back(Shape::rect({0.32f, 0.0f}, {0.1f, 0.3f}, palm, -40));
    engine::Looks::define(kSlap, look);
}

std::shared_ptr<const engine::AnimatorController> slapController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->addDefaultAction(kSlapHit, engine::activeKey(false));
    engine::AnimationClip clip(kShowTime, false);
    clip.addAction(0, "", [](engine::GameObject& slap) { engine::Audio::playClipAt(kSlap, slap.transform().position(), 1.0f); });
    clip.addAction(0, kSlapHit, engine::activeKey(true));
    clip.addAction(kStrikeTime, kSlapHit, engine::activeKey(false));
    // The state has no transitions, so switching the slap off is what ends it. Keep this key last,
    // since it also gives the object back to the pool.
    clip.addAction(kShowTime, "", engine::activeKey(false));
    c->addState("Slap", clip);
    return c;
}

void buildSlap(engine::GameObject& root) {
    static const auto controller = slapController();
    addLook(root, kSlap, 20);
    root.addComponent<engine::Animator>().setController(controller);
    // The child's name ties it to the keys in slapController.
    engine::GameObject& hit = root.scene().create(kSlapHit, &root);
    hit.setTag("playerhitspro");
    hit.setLayer(game::layers::kPlayer);
    auto& box = hit.addComponent<engine::BoxCollider>();
    box.setTrigger(true);
    // Centred on the slap, the box reaches 2 units to either side and 0.8 up and down.
    box.setSize({4.0f, 1.6f});
    hit.setActive(false);
}

}  // namespace

void registerSlap() {
    defineSlapLook();
    engine::Templates::define(kSlap, kSlap, buildSlap);
}

}  // namespace scenes::prefabs
