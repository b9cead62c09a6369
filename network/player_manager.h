#pragma once
// The hero of a network match: the local hero, steered on this phone by the touch buttons, the
// joystick and the keys, and the remote hero, the proxy of the peer's hero. The local hero walks
// within the match's limits, jumps, strikes the enemies near it, and reports its position,
// jumps and animations; the remote hero applies what the peer reports. Both play one animation
// step whose guards compare the animator's state names, and the moves' routines.
//
// The touch buttons' latches belong to the local hero; the remote hero keeps a jump request of
// its own, so what the peer does never presses or clears this phone's buttons.

#include "actors/netgun/gun_owner.h"
#include "engine/core/engine.h"
#include "network/wire_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

enum class HeroActionState { IDLE, JUMP, RUN, PUNCH, SHOOT, DAMAGE, DEAD };

// The moves a touch button asks for.
enum class HeroButton { SimpleAttack, Shoot, Spin, Dive, Use, Jump };

// What the animation step does with a name, and the animator state whose name stops it.
enum class HeroAnimationEffect { Idle, Run, Routine, Hurt, Dead };
struct HeroAnimationRow {
    std::string_view name;
    std::string_view guardState;  // the hero's animator names its states after these
    bool skippedInRoutine;
    HeroAnimationEffect effect;
};
inline constexpr HeroAnimationRow kHeroAnimations[] = {
    {"", "", true, HeroAnimationEffect::Idle},  // no state has an empty name: idle is never guarded
    {"PlayerRun", "RunPlayerRun", true, HeroAnimationEffect::Run},
    {"PlayerSimpleAttack", "RunSimpleAttackAnim", true, HeroAnimationEffect::Routine},
    {"PlayerShoots", "RunPlayerShoots", true, HeroAnimationEffect::Routine},
    {"PlayerSpin", "RunPlayerSpin", true, HeroAnimationEffect::Routine},
    {"PlayerDive", "RunPlayerDive", true, HeroAnimationEffect::Routine},
    {"drinkinglife", "Rundrinkinglife", true, HeroAnimationEffect::Routine},
    {"PlayerJump", "brumjump", true, HeroAnimationEffect::Routine},
    {"PlayerHurts", "RunPlayerHurts", true, HeroAnimationEffect::Hurt},
    {"PlayerDead", "RunPlayerDead", false, HeroAnimationEffect::Dead},
};
inline constexpr std::string_view kHeroJumpAnimation = "PlayerJump";  // a bool parameter, not a trigger
inline constexpr std::string_view kHeroRunParameter = "PlayerRun";

class PlayerManager : public engine::Component, public GunOwner {
public:
    static constexpr float kWalkSpeed = 7.0f;        // horizontalSpeed, units a second
    static constexpr float kPunchSeconds = 1.0f;     // punchAnimTime
    static constexpr float kReportSeconds = 0.1f;    // the least time between position reports

    static PlayerManager* Instance() { return instance_.get(); }

    bool brumUpground = false;  // nothing in a match raises it; the Thin reads it
    bool brumkelisdead = false;
    bool brumfacingLeft = false;

    float sendTimer = 0;
    std::string id;
    bool isOnline = false;
    bool isLocalPlayer = false;
    HeroActionState currentStateBehaviour = HeroActionState::IDLE;
    float horizontalSpeed = kWalkSpeed;
    bool isMove = false, stop = false;
    float MaxDistance = 0.1f;  // how near the hero may come to a limit marker
    float jumpForce = 350.0f;  // scene
    float jumpTime = 0.4f;
    float jumpDelay = 0.4f;
    bool jumped = false;
    bool isGrounded = false;
    float minDistanceToPlayer = 1.0f;  // a squared distance: enemies nearer are struck
    float lastVelocityX = 0;           // remote hero
    float lastVelocityY = 0;           // remote hero: the vertical velocity that counts as standing
    engine::Handle<engine::GameObject> foot;  // scene: the ground test runs from the hero down to it
    float punchAnimTime = kPunchSeconds;
    float shootAnimTime = 0.5f;  // scene
    float jumpAnimTime = 0.9f;   // scene
    bool OnCorroutine = false;
    // The remote hero's own jump request, raised by the peer's jumps.
    bool remoteJumpRequest = false;

    void UpdateAnimator(const std::string& name);
    void UpdatePosition(engine::Vec3 position);
    // The remote hero only; the local hero keeps its own.
    void UpdateRotation(const Quaternion& rotation);
    // The peer jumped: the remote hero jumps at its next grounded physics step. The local hero's
    // jumps come from its own button alone.
    void UpdateJump();

    bool gunOwnerIsLocal() const override { return isLocalPlayer; }
    std::string gunOwnerId() const override { return id; }

    void onStart() override;
    void onPhysicsStep() override;
    void describe(nlohmann::json& probe) const override;

private:
    struct MoveRoutine;
    static const MoveRoutine* routineFor(std::string_view animation);

    engine::Routine RunMove(const MoveRoutine& move);
    engine::Routine RunJump();

    void JumpStep(float dt);
    void MoveStep(float dt);
    void ActionStep();
    void StrikeHostEnemies();
    void StrikeProxies();
    void ReportStep(float dt);
    void IdleFallback();
    // The request that makes this hero jump: the button on the local hero, its own on the remote one.
    bool jumpRequested() const;
    void lowerJumpRequest();
    // The step's change of position, undone when the hero came too near a limit marker.
    void keepWithinLimits(engine::Vec3 start);
    void fireGun();
    // The local hero's button latches (the touch buttons' component); false without one.
    static bool buttonRaised(HeroButton button);
    static void lowerButton(HeroButton button);

    engine::Animator* animator() const;
    engine::Rigidbody* body() const;

    static inline engine::ClassInstance<PlayerManager> instance_;
};

}  // namespace game
