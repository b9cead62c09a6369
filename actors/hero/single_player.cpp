/*
 * Runs the hero's frame and physics steps and reads its input. Key presses either fire an
 * animation trigger, whose clip later calls back the event handlers, or leave a request such as
 * jumpRequested for the physics step. Death is handled first in each frame, and a dead hero skips
 * input, bouncing, cooldowns and walking. The contact handlers and the grab area feed this code
 * through flags on the hero, so the steps here mostly read state that others set.
 */
#include "actors/hero/single_player.h"

#include "actors/hero/grab.h"
#include "actors/hero/select_character.h"
#include "actors/level/box.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

namespace game {

// Buttons and clip events reach these methods by name, so renaming a string here breaks its caller
// without a compile error. The handlers with an int receive the event's argument.
SinglePlayer::SinglePlayer() {
    defineHandler("btnsword", [this] { btnsword(); });
    defineHandler("btnshoot", [this] { btnshoot(); });
    defineHandler("btnuse", [this] { btnuse(); });
    defineHandler("btndive", [this] { btndive(); });
    defineHandler("btnspin", [this] { btnspin(); });
    defineHandler("Jumpingbtn", [this] { Jumpingbtn(); });
    defineHandler("grabAnim", [this](int v) { grabAnim(v); });
    defineHandler("diveAnim", [this](int v) { diveAnim(v); });
    defineHandler("SpinAnim", [this](int v) { SpinAnim(v); });
    defineHandler("ShootingEvent", [this](int v) { ShootingEvent(v); });
    defineHandler("brumdrinkAnim", [this](int v) { brumdrinkAnim(v); });
    defineHandler("brumSwordsF", [this] { brumSwordsF(); });
    defineHandler("brumkicksF", [this] { brumkicksF(); });
    defineHandler("brumspinSF", [this] { brumspinSF(); });
    defineHandler("brumjumpsF", [this] { brumjumpsF(); });
    defineHandler("brumWahhhSF", [this] { brumWahhhSF(); });
    defineHandler("brumYellSF", [this] { brumYellSF(); });
    defineHandler("brumeldeathSf", [this] { brumeldeathSf(); });
    defineHandler("brumhurtEvent", [this] { brumhurtEvent(); });
    defineHandler("vibrate", [this] { vibrate(); });
}

void SinglePlayer::fire(const char* trigger) {
    if (anim) anim->setTrigger(trigger);
}

void SinglePlayer::onStart() {
    body = gameObject().getComponent<engine::Rigidbody>();
    anim = gameObject().getComponent<engine::Animator>();
    sprite = gameObject().getComponent<engine::SpriteRenderer>();
    ownGrab = gameObject().getComponentInChildren<grab>();
    healthstat.Initialize();
    // Set-up writes these three values again, so a change to the defaults in the header alone has
    // no effect once the hero has started.
    runSpeed = 10.0f;
    jumpForce = 350.0f;
    groundCheckRadius = 0.2f;
    drinkbool = false;
    grabReady = true;
    // Static, so the set-up of either hero clears it for both.
    MuzziFingerBool = false;
}

void SinglePlayer::onUpdate() {
    deathStep();
    // A broken treasure box stops the game, whether the hero lives or not.
    if (box::BoxDestoryed) engine::Time::setTimeScale(0.0f);
    if (!brumkelisdead) {
        ReadKeys();
        BounceOnTrampoline();
        coolDowns();
        grabStep();
        lowHealthRule();
    }
    // Outside the check for death, so a dead hero's hand is emptied too. The flag stays set until
    // a bottle's update clears it.
    if (drank && brumhand && brumhand->activeSelf()) brumhand->setActive(false);
}

void SinglePlayer::onPhysicsStep() {
    if (brumkelisdead) return;
    CheckGroundAndJump();
    MoveHorizontally();
}

// A jump request lives over several steps. With vy at 0 the force of 350 is added; while vy is
// above 0 nothing more is added; the first step with vy below 0 drops the request. A press made
// while falling is therefore dropped at the next step, but one made while rising is kept until vy
// is 0 or negative.
void SinglePlayer::CheckGroundAndJump() {
    if (foot) {
        engine::Vec2 centre = foot->transform().position().xy();
        isGrounded = engine::Physics::overlapCircle(scene(), centre, groundCheckRadius, ground) != nullptr;
    }
    if (!body || !anim) return;
    // The velocity before this step's force: the step that jumps still reads as standing.
    const float vy = body->velocity().y;
    // Allowed whenever the body is still vertically, on the ground or at the top of a bounce.
    if (jumpRequested && vy == 0.0f) body->addForce({0.0f, jumpForce});
    if (vy == 0.0f) {
        anim->setBool("PlayerJump", false);
        anim->setBool("PlayerFalling", false);
    }
    // The jump pose waits until the ground circle is clear of the ground, so the first rising
    // steps may still show the standing pose.
    if (vy > 0.0f && !isGrounded) anim->setBool("PlayerJump", true);
    if (vy < 0.0f) {
        anim->setBool("PlayerFalling", true);
        anim->setBool("PlayerJump", false);
        jumpRequested = false;
    }
}

bool SinglePlayer::isTitleHero() const {
    // Read afresh at each call, so a hero set to Picked follows a new pick at once.
    return which == Which::Picked ? selectCharacter::brumkelselected : which == Which::Title;
}

grab* SinglePlayer::grabArea() const { return ownGrab ? ownGrab.get() : grab::Instance(); }

void SinglePlayer::MoveHorizontally() {
    const float h = engine::Input::axis(controls.horizontal);
    // Comes before the returns below, so the run animation also stops when the stick is released
    // during a grab.
    if (h == 0.0f && anim) anim->setFloat("PlayerRun", 0.0f);
    const grab* area = grabArea();
    if (grabbedsbCol || (area && !area->boxdisabled)) return;
    if (h == 0.0f) return;
    // The step is taken along the way the hero faces before it turns: a reversal moves one
    // step the old way.
    transform().translateSelf({runSpeed * engine::Time::deltaTime(), 0.0f});
    // With speed 10 and a 0.02 s step, a hero facing right who gets h = -1 still moves 0.2 to the
    // right, turns here, and walks left from the next step.
    brumfacingLeft = h < 0.0f;
    transform().setTurned(brumfacingLeft);
    if (anim) anim->setFloat("PlayerRun", 1.0f);
}

void SinglePlayer::BounceOnTrampoline() {
    if (!onTrampoline) return;
    if (anim) {
        anim->setBool("PlayerJump", false);
        anim->setBool("PlayerFalling", false);
        anim->setFloat("PlayerRun", 0.0f);
    }
    // Replaces the whole velocity instead of adding to it, so each bounce starts the same however
    // fast the hero fell. Clearing the flag afterwards gives one bounce for each contact.
    if (body) body->setVelocity({1.0f, 10.0f});
    onTrampoline = false;
}

void SinglePlayer::ReadKeys() {
    auto down = &HeroControls::anyDown;
    if (down(controls.sword)) fire("PlayerSimpleAttack");
    if (down(controls.grab)) grabStep();
    if (down(controls.somersault)) fire("brumkelsomersault");
    if (down(controls.spin)) fire("brumkelspin");
    if (down(controls.dive)) fire("brumkeldive");
    if (down(controls.shoot)) fire("brumkelShooting");
    // Only noted here: a key press is seen per frame, while the force has to be added in the
    // physics step, which runs at its own rate.
    if (down(controls.jump)) jumpRequested = true;
}

void SinglePlayer::Jumpingbtn() { jumpRequested = true; }

void SinglePlayer::describe(nlohmann::json& probe) const {
    probe["hero"] = {{"health", healthstat.CurrentVal()},   {"dead", brumkelisdead},
                     {"facingLeft", brumfacingLeft},        {"grounded", isGrounded},
                     {"jumpRequested", jumpRequested},      {"holding", grabbedsbCol},
                     {"drinkbool", drinkbool},              {"combo", comboCount},
                     {"grabReady", grabReady},              {"lowHealth", lowHealth}};
}

}  // namespace game
