/*
 * Each physics step sets the body's spin toward the hero and its velocity along the nose, so the
 * path curves only as the body turns, until a stopping contact switches the object off.
 */
#include "actors/enemies/muzzi_hell_bullet.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {
using namespace std::string_view_literals;
constexpr std::array kStopTags = {"Player"sv, "bullet"sv, "MGbullet"sv, "playerhits"sv, "playerhitspro"sv};

// A zero vector stays zero, so an arrow exactly on the hero gets no turn instead of a division by
// zero.
engine::Vec2 normalised(engine::Vec2 v) {
    float length = v.length();
    return length > 0 ? v * (1.0f / length) : engine::Vec2{};
}
}  // namespace

void MuzziHellBullet::onStart() {
    target = scene().findWithTag("Player");
    body = gameObject().getComponent<engine::Rigidbody>();
}

void MuzziHellBullet::onPhysicsStep() {
    if (!body) return;
    engine::Vec2 up = normalised(transform().toWorldDirection({0, 1}));
    if (target) {
        engine::Vec2 toTarget = normalised(target->transform().position().xy() - transform().position().xy());
        // z of toTarget x up: positive while the target lies clockwise of the nose.
        float turn = toTarget.x * up.y - toTarget.y * up.x;
        // The turn is the sine of the angle to the hero: nose at (0, 1) and hero toward (1, 0)
        // give 1, hence -300 degrees per second; at 30 degrees off it is 0.5, hence -150.
        body->setAngularVelocity(-turn * turnSpeed);
    }
    body->setVelocity(up * bulletSpeed);
}

void MuzziHellBullet::onTriggerBegin(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (std::ranges::find(kStopTags, tag) != kStopTags.end()) stop();
    // Checked on its own: an object can be both.
    if (other.gameObject().layer() == engine::Layers::named("Ground")) stop();
}

void MuzziHellBullet::stop() {
    engine::Audio::playClipAt(MHarrowhit, transform().position(), 1.0f);
    gameObject().setActive(false);
}

}  // namespace game
