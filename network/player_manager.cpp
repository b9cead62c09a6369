// The network hero's animation step, its moves' routines and the updates that arrive for it
// (player_manager.h). Its physics steps are in player_manager_steps.cpp.
#include "network/player_manager.h"

#include "actors/hero/multi_button_manager.h"
#include "actors/netgun/gun.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "network/rotation.h"

#include <nlohmann/json.hpp>

namespace game {

// A move that plays for a while and holds the other moves off meanwhile.
struct PlayerManager::MoveRoutine {
    std::string_view animation;  // also the trigger that starts its clip
    HeroActionState state;
    // A pointer to the hero's own field, read when the move runs, so a length set in the scene
    // counts.
    float PlayerManager::*length;
    HeroButton button;  // the latch the local hero lowers at the end
    bool firesGun;
};

namespace {

const HeroAnimationRow* animationRow(std::string_view name) {
    for (const HeroAnimationRow& row : kHeroAnimations)
        if (row.name == name) return &row;
    return nullptr;
}

// Gives the latch as a pointer to member, so buttonRaised and lowerButton share one mapping.
bool multiButtonManager::*latchOf(HeroButton button) {
    switch (button) {
        case HeroButton::SimpleAttack: return &multiButtonManager::SimpleAttackbool;
        case HeroButton::Shoot: return &multiButtonManager::playershootsbool;
        case HeroButton::Spin: return &multiButtonManager::playerspinbool;
        case HeroButton::Dive: return &multiButtonManager::playerdivebool;
        case HeroButton::Use: return &multiButtonManager::playerusebool;
        case HeroButton::Jump: return &multiButtonManager::playerJumpbool;
    }
    return nullptr;
}

}  // namespace

// Null for "PlayerJump", which UpdateAnimator then hands to RunJump. The table is static because
// RunMove keeps a reference to its row across the wait; a local table would be gone when the
// routine resumes.
const PlayerManager::MoveRoutine* PlayerManager::routineFor(std::string_view animation) {
    static const MoveRoutine routines[] = {
        {"PlayerSimpleAttack", HeroActionState::PUNCH, &PlayerManager::punchAnimTime, HeroButton::SimpleAttack, false},
        {"PlayerShoots", HeroActionState::SHOOT, &PlayerManager::shootAnimTime, HeroButton::Shoot, true},
        {"PlayerSpin", HeroActionState::PUNCH, &PlayerManager::punchAnimTime, HeroButton::Spin, false},
        {"PlayerDive", HeroActionState::PUNCH, &PlayerManager::punchAnimTime, HeroButton::Dive, false},
        {"drinkinglife", HeroActionState::PUNCH, &PlayerManager::punchAnimTime, HeroButton::Use, false},
    };
    for (const MoveRoutine& routine : routines)
        if (routine.animation == animation) return &routine;
    return nullptr;
}

bool PlayerManager::buttonRaised(HeroButton button) {
    multiButtonManager* buttons = multiButtonManager::Instance();
    return buttons && buttons->*latchOf(button);
}

void PlayerManager::lowerButton(HeroButton button) {
    if (multiButtonManager* buttons = multiButtonManager::Instance()) buttons->*latchOf(button) = false;
}

engine::Animator* PlayerManager::animator() const { return gameObject().getComponent<engine::Animator>(); }
engine::Rigidbody* PlayerManager::body() const { return gameObject().getComponent<engine::Rigidbody>(); }

// Puts both fields back to the constants, whatever values they held before; the other tunable
// fields keep theirs.
void PlayerManager::onStart() {
    punchAnimTime = kPunchSeconds;
    horizontalSpeed = kWalkSpeed;
}

void PlayerManager::UpdatePosition(engine::Vec3 position) { transform().setPosition(position); }

// The local hero's facing comes from MoveStep, so a report must not turn it.
void PlayerManager::UpdateRotation(const Quaternion& rotation) {
    if (!isLocalPlayer) applyRotation(transform(), rotation);
}

void PlayerManager::UpdateJump() {
    if (!isLocalPlayer) remoteJumpRequest = true;
}

// A name passes three tests before it acts: it has a row, its guard state is not the current one,
// and no routine is holding it off. During a dive "PlayerSpin" is dropped by the third test, while
// "PlayerDead", the one row not skipped in a routine, gets through.
void PlayerManager::UpdateAnimator(const std::string& name) {
    engine::Animator* anim = animator();
    const HeroAnimationRow* row = animationRow(name);
    if (!anim || !anim->controller() || !row) return;
    // Callers repeat a name on every physics step while a button is held; this keeps a clip that
    // is already playing from being started again.
    if (anim->currentStateName() == row->guardState) return;
    if (row->skippedInRoutine && OnCorroutine) return;
    switch (row->effect) {
        case HeroAnimationEffect::Idle:
            anim->setFloat(kHeroRunParameter, 0);
            currentStateBehaviour = HeroActionState::IDLE;
            break;
        case HeroAnimationEffect::Run:
            anim->setFloat(kHeroRunParameter, 1);
            currentStateBehaviour = HeroActionState::RUN;
            break;
        case HeroAnimationEffect::Routine:
            if (const MoveRoutine* move = routineFor(name))
                startRoutine(RunMove(*move));
            else
                startRoutine(RunJump());
            break;
        case HeroAnimationEffect::Hurt:
            anim->setTrigger(name);
            currentStateBehaviour = HeroActionState::DAMAGE;
            break;
        case HeroAnimationEffect::Dead:
            brumkelisdead = true;
            anim->setTrigger(name);
            currentStateBehaviour = HeroActionState::DEAD;
            break;
    }
}

engine::Routine PlayerManager::RunMove(const MoveRoutine& move) {
    // Raised before the wait so that the other moves are refused for the whole length of this one.
    OnCorroutine = true;
    if (engine::Animator* anim = animator()) anim->setTrigger(move.animation);
    currentStateBehaviour = move.state;
    co_await engine::waitSeconds(this->*move.length);
    // The shot comes at the end of the wait, 0.5 seconds after the trigger with the default
    // shootAnimTime.
    if (move.firesGun) fireGun();
    // Must be lowered before the idle call: the row for "" is skipped while OnCorroutine is up,
    // and the hero would not return to idle.
    OnCorroutine = false;
    UpdateAnimator("");
    // What the peer's hero does never lowers this phone's buttons.
    if (isLocalPlayer) lowerButton(move.button);
}

// The jump step lowered the request it acted on; the routine only plays the jump.
engine::Routine PlayerManager::RunJump() {
    OnCorroutine = true;
    if (engine::Animator* anim = animator()) anim->setBool(kHeroJumpAnimation, true);
    currentStateBehaviour = HeroActionState::JUMP;
    co_await engine::waitSeconds(jumpAnimTime);
    OnCorroutine = false;
    UpdateAnimator("");
    // A bool parameter keeps its value, unlike a trigger, so the routine has to lower it itself.
    if (engine::Animator* anim = animator()) anim->setBool(kHeroJumpAnimation, false);
}

// Only raises the gun's flag; a hero with no Gun on it or its children plays the move without a
// shot.
void PlayerManager::fireGun() {
    if (Gun* gun = gameObject().getComponentInChildren<Gun>()) gun->m_Shoot = true;
}

void PlayerManager::describe(nlohmann::json& probe) const {
    probe["id"] = id;
    probe["isOnline"] = isOnline;
    probe["isLocalPlayer"] = isLocalPlayer;
    // Written as the enum's number: IDLE is 0, RUN 2 and DEAD 6.
    probe["currentStateBehaviour"] = static_cast<int>(currentStateBehaviour);
    probe["OnCorroutine"] = OnCorroutine;
    probe["jumped"] = jumped;
    probe["isGrounded"] = isGrounded;
    probe["brumkelisdead"] = brumkelisdead;
}

}  // namespace game
