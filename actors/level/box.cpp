/*
 * During play the box's health is written from two sides, the contact handlers and the repeating
 * heal, and read by the frame step, which alone decides whether the box breaks, blinks or shows
 * its bar. The trigger handlers look the attacker up in a small table of blows and set
 * underAttack, which holds the heal back. The frame step keeps isLowHealth current for the blink
 * routine, and the routine reports through isBlinking that it is running.
 */
#include "actors/level/box.h"

#include "actors/level/pausebtn.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "services/admob_manager.h"
#include "services/scene_names.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace game {
namespace {

// What each attacker's blow does to the box.
struct Blow {
    std::string_view tag;
    float damage;
    std::string_view trigger;  // "" : no animation
    float pushX;
};
// The sign of the push belongs to the attacker's tag, not to the side it strikes from: thinhits
// moves the box toward positive x, the other two toward negative x.
constexpr Blow kBlows[] = {
    {"MHbullet", 1.0f, "", -2.0f},   // the Hell Muzzi's arrow
    {"thinhits", 1.0f, "boxhits", 3.0f},
    {"fathits", 2.0f, "boxhits", -4.0f},
};

const Blow* blowOf(const engine::Collider& other) {
    for (const Blow& blow : kBlows)
        if (other.gameObject().compareTag(blow.tag)) return &blow;
    return nullptr;
}

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kDarkRed{0.7264151f, 0, 0, 1};
constexpr engine::Color kLightRed{0.8584906f, 0.2713154f, 0.2713154f, 1};
constexpr float kBlinkSeconds = 0.4f;

}  // namespace

box::box() {
    defineHandler("tryagain", [this] { tryagain(); });
    defineHandler("goTomenu", [this] { goTomenu(); });
    defineHandler("boxcrashsfx", [this] { boxcrashsfx(); });
}

void box::onStart() {
    boxstat.Initialize();
    boxSprite = gameObject().getComponent<engine::SpriteRenderer>();
    repeat("heal", 1.0f, [this] { healStep(); });
    showHealthBar = true;
    // The flag is static and outlives the scene, so without this reset a reloaded level would
    // start with its music silenced.
    BoxDestoryed = false;
    boxAnimator = gameObject().getComponent<engine::Animator>();
    boxBody = gameObject().getComponent<engine::Rigidbody>();
}

void box::onUpdate() {
    // Writes are clamped, so a box with 1 health hit for 2 stands at exactly 0 here.
    if (boxstat.BoxCurrentVal() <= 0.0f) {
        if (AdmobManager* ads = AdmobManager::Instance()) ads->RequestRewardBasedVideo();
        if (boxAlert) boxAlert->setActive(true);
        BoxDestoryed = true;
        gameObject().setActive(false);
        return;  // the box is gone: it neither blinks nor shows its bar any more
    }

    if (boxstat.BoxCurrentVal() <= kLowHealth) {
        isLowHealth = true;
    } else {
        isLowHealth = false;
        // Written every frame above the limit, so a blink that ends on light red after the
        // recovery is painted over.
        if (boxSprite) boxSprite->setColor(kWhite);
    }
    if (isLowHealth && !isBlinking) startRoutine(blink());

    if (showHealthBar) {
        if (boxhealthbar) boxhealthbar->setActive(true);
        healthBarTimer += engine::Time::deltaTime();
        if (healthBarTimer > kHealthBarSeconds) {
            if (boxhealthbar) boxhealthbar->setActive(false);
            showHealthBar = false;
            healthBarTimer = 0.0f;
        }
    }
}

void box::describe(nlohmann::json& probe) const {
    probe["health"] = boxstat.BoxCurrentVal();
    probe["underAttack"] = underAttack;
    probe["BoxDestoryed"] = BoxDestoryed;
}

void box::onTriggerBegin(engine::Collider& other) {
    const Blow* blow = blowOf(other);
    if (!blow) return;
    underAttack = true;
    // Charged once per contact, when it begins, however long the attacker stays in touch.
    boxstat.setBoxCurrentVal(boxstat.BoxCurrentVal() - blow->damage);
    engine::Audio::playClipAt(boxhitting, transform().position(), 1.0f);
    if (!blow->trigger.empty() && boxAnimator) boxAnimator->setTrigger(blow->trigger);
    // The bar keeps its timer: a series of hits does not keep it on screen.
    showHealthBar = true;
    // The push is sideways; the box keeps whatever it was doing vertically.
    if (boxBody) boxBody->setVelocity({blow->pushX, boxBody->velocity().y});
}

void box::onTriggerEnd(engine::Collider& other) {
    // Any attacker leaving ends the attack, even while another still touches the box.
    if (blowOf(other)) underAttack = false;
}

void box::healStep() {
    // The record caps the heal at the maximum: 49.9 of 50 becomes 50, not 50.2.
    if (!underAttack) boxstat.setBoxCurrentVal(boxstat.BoxCurrentVal() + kHealPerSecond);
}

// The alarm sounds once per routine, not per flash. The test stands before each dark-and-light
// pair, so a recovery is noticed up to about 0.8 seconds late; falling low again within that time
// continues the same blink without a new alarm.
engine::Routine box::blink() {
    engine::Audio::playClipAt(boxabtdes, transform().position(), 1.0f);
    for (;;) {
        if (!isLowHealth) {
            isBlinking = false;
            co_return;
        }
        isBlinking = true;
        if (boxSprite) boxSprite->setColor(kDarkRed);
        co_await engine::waitSeconds(kBlinkSeconds);
        if (boxSprite) boxSprite->setColor(kLightRed);
        co_await engine::waitSeconds(kBlinkSeconds);
    }
}

void box::tryagain() { reloadLevel(); }

void box::goTomenu() {
    if (AdmobManager* ads = AdmobManager::Instance()) ads->UserOptToWatchAd();
    leaveLevelFor(scene_names::kMenu);
}

}  // namespace game
